/*
 * Words a failed read of the mod folders in the window's language. The failure's kind picks the
 * template, and a file that cannot be parsed is split further by its scan fault. The values are
 * passed alike for each kind, so the template alone decides which of them the user sees.
 */
#include "modpanel/read_reason.h"

#include "dialogkit/messages.h"
#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

namespace modpanel::text {

namespace {

using M = dialogkit::MessageId;

M faultOf(modids::ScanFault fault) {
    using Fault = modids::ScanFault;
    switch (fault) {
        case Fault::BlockNeverClosed:
            return M::ReadBlockNeverClosed;
        case Fault::QuoteNeverClosed:
            return M::ReadQuoteNeverClosed;
        case Fault::StrayClosingBrace:
            return M::ReadStrayClosingBrace;
    }
    return M::ReadBlockNeverClosed;  // no fault outside the enum is ever found
}

M reasonOf(const modids::ReadFailure& failure) {
    using Kind = modids::ReadFailureKind;
    switch (failure.kind) {
        case Kind::NoSuchFolder:
            return M::ReadNoSuchFolder;
        case Kind::CannotList:
            return M::ReadCannotList;
        case Kind::CannotRead:
            return M::ReadCannotRead;
        case Kind::Unparsable:
            // The fault is looked at for this kind alone.
            return faultOf(failure.fault);
    }
    return M::ReadCannotRead;  // no kind outside the enum is ever made
}

}  // namespace

std::u16string readReason(leadercore::Language language, const modids::ReadFailure& failure) {
    const std::u16string where = leadercore::fromUtf8(failure.where);
    // The file failure is put into words only when a file could not be read; for the other kinds
    // the reason stays empty.
    const std::u16string why =
        failure.kind == modids::ReadFailureKind::CannotRead
            ? runview::fileFailureReason(runview::runTexts(language), failure.file)
            : std::u16string();
    // A failure has one place, passed under two names so that a template can call it a folder or a
    // file.
    return runview::fillText(dialogkit::message(language, reasonOf(failure)),
                             {{u"folder", where},
                              {u"file", where},
                              {u"line", leadercore::fromUtf8(std::to_string(failure.line))},
                              {u"system", leadercore::fromUtf8(failure.system)},
                              {u"reason", why}});
}

}  // namespace modpanel::text
