/*
 * Turns a lock failure into one text in the window's language. The failure's kind picks the
 * template, and the lock file's path, the system's own words and a piece of advice are then filled
 * into it. The advice comes from the platform and not from the failure, so it is looked up
 * whatever the kind is.
 */
#include "modpanel/lock_reason.h"

#include "dialogkit/messages.h"
#include "files/path_text.h"
#include "mods/lock_file.h"
#include "records/utf.h"
#include "runview/run_texts.h"

namespace modpanel::text {

namespace {

using M = dialogkit::MessageId;

M reasonOf(modids::LockFailureKind kind) {
    using Kind = modids::LockFailureKind;
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (kind) {
        case Kind::FolderUnreachable:
            return M::LockFolderUnreachable;
        case Kind::CannotMake:
            return M::LockCannotMake;
        case Kind::OtherUsersFile:
            return M::LockOtherUsersFile;
        case Kind::CannotOpen:
            return M::LockCannotOpen;
        case Kind::Refused:
            return M::LockRefused;
        case Kind::WaitFailed:
            return M::LockWaitFailed;
    }
    return M::LockCannotOpen;  // no kind outside the enum is ever made
}

M adviceOf(modids::UnreadableLockAdvice advice) {
    using Advice = modids::UnreadableLockAdvice;
    switch (advice) {
        case Advice::LetEveryUserReadIt:
            return M::LockAdviceLetEveryUserRead;
        case Advice::GiveEveryUserTheRight:
            return M::LockAdviceGiveEveryUserTheRight;
    }
    return M::LockAdviceLetEveryUserRead;  // no advice outside the enum is ever given
}

}  // namespace

std::u16string lockReason(leadercore::Language language, const modids::LockFailure& failure) {
    const char16_t* advice =
        dialogkit::message(language, adviceOf(modids::platform::unreadableLockAdvice()));
    // The names file, system and advice have to match the names in the registry's templates, in
    // each language.
    return runview::fillText(dialogkit::message(language, reasonOf(failure.kind)),
                             {{u"file", leadercore::pathText16(failure.where)},
                              {u"system", leadercore::fromUtf8(failure.system)},
                              {u"advice", advice}});
}

}  // namespace modpanel::text
