// Dialog 100, the About box (dialog units).
#include "dialog_templates.h"
#include "dialogkit/translated_template.h"
#include "marvex_ids.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {ids::kAboutIcon, K::Icon, {14, 14, 20, 20}, Caption::iconResource(ids::kIconProgram)},
    {ids::kAboutVersion, K::Label, {42, 14, 114, 8}, {}, kNoPrefix},
    {ids::kAboutCopyright, K::Label, {42, 26, 114, 8}},
    {ids::kAboutLink, K::Link, {42, 40, 114, 8}},
    {kIdOk, K::DefaultPushButton, {60, 49, 45, 16}, u"确定"},
};

constexpr DialogTemplate kDialog{ids::kAboutDialog,    DialogKind::Popup, u"关于 Marvex", 166, 80,
                                 {u"MS Shell Dlg", 9}, kControls};

constexpr TextPair kEnglish[] = {
    {u"关于 Marvex", u"About Marvex"},
    {u"确定", u"OK"},
};

}  // namespace

const DialogTemplate& aboutDialogTemplate(Language language) {
    static const TranslatedTemplate english(kDialog, kEnglish);
    return leadercore::inLanguage(language, kDialog, english.get());
}

}  // namespace marvex
