// Dialog 100, the About box (dialog units).
#include "dialog_templates.h"
#include "dialogkit/messages.h"
#include "marvex_ids.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;
using M = MessageId;

template <Language L>
constexpr ControlSpec kControls[] = {
    {ids::kAboutIcon, K::Icon, {14, 14, 20, 20}, Caption::iconResource(ids::kIconProgram)},
    {ids::kAboutVersion, K::Label, {42, 14, 114, 8}, {}, kNoPrefix},
    {ids::kAboutCopyright, K::Label, {42, 26, 114, 8}},
    {ids::kAboutLink, K::Link, {42, 40, 114, 8}},
    {kIdOk, K::DefaultPushButton, {60, 49, 45, 16}, say<L>(M::AboutOk)},
};

// The button ends at 49 + 16 = 65 of the 80 units of height, so a further row has 15 units left
// below it.
template <Language L>
constexpr DialogTemplate kDialog{
    ids::kAboutDialog,    DialogKind::Popup, say<L>(M::AboutTitle), 166, 80,
    {u"MS Shell Dlg", 9}, kControls<L>};

}  // namespace

// Both variants are compile-time constants; this only picks one.
const DialogTemplate& aboutDialogTemplate(Language language) {
    return leadercore::inLanguage(language, kDialog<Language::Chinese>, kDialog<Language::English>);
}

}  // namespace marvex
