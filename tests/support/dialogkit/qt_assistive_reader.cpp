// What a screen reader gets on the Qt backend: the accessibility interfaces of the widgets
// and the updates Qt sends towards the accessibility bus, caught by an update handler.
#include <QAccessible>
#include <QWidget>

#include "assistive_reader.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/test_access.h"

namespace dialogkit::testing::reader {
namespace {

// A reader speaks the label a control is labelled by first; without one, the control's own
// name. On Linux a drop-down list's own name is its current item, so its label tells what
// it is for.
std::u16string interfaceName(QObject* object) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face == nullptr) return {};
    const auto labels = face->relations(QAccessible::Label);
    if (!labels.isEmpty() && labels.first().first != nullptr)
        return qt::toU16(labels.first().first->text(QAccessible::Name));
    return qt::toU16(face->text(QAccessible::Name));
}

bool tellsOfNewText(QAccessible::Event type) {
    switch (type) {
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::NameChanged:
        case QAccessible::ValueChanged:
            return true;
        default:
            return false;
    }
}

}  // namespace

std::u16string nameOf(Surface& surface, int id) {
    return interfaceName(qt::widget(surface, id));
}

std::u16string windowName(Surface& surface) {
    return interfaceName(qt::window(surface));
}

bool hearsAnnouncements() {
    return QAccessible::isActive();
}

// Qt keeps one update handler for the whole program; one recorder listens at a time.
struct AnnouncementRecorder::Listening {
    Surface& surface;
    std::vector<Announcement> heard;
    QAccessible::UpdateHandler before = nullptr;
    static Listening* current;

    static void update(QAccessibleEvent* event) {
        if (current == nullptr || !tellsOfNewText(event->type())) return;
        const int id = qt::controlOf(current->surface, event->object());
        if (id == kNoId) return;
        const Announcement said{id, current->surface.text(id)};
        const auto& heard = current->heard;
        if (!heard.empty() && heard.back().control == said.control &&
            heard.back().text == said.text)
            return;
        current->heard.push_back(said);
    }
};

AnnouncementRecorder::Listening* AnnouncementRecorder::Listening::current = nullptr;

AnnouncementRecorder::AnnouncementRecorder(Surface& surface)
    : listening_(std::make_unique<Listening>(Listening{surface, {}, nullptr})) {
    Listening::current = listening_.get();
    listening_->before = QAccessible::installUpdateHandler(&Listening::update);
}

AnnouncementRecorder::~AnnouncementRecorder() {
    QAccessible::installUpdateHandler(listening_->before);
    Listening::current = nullptr;
}

std::vector<Announcement> AnnouncementRecorder::heard() const {
    return listening_->heard;
}

}  // namespace dialogkit::testing::reader
