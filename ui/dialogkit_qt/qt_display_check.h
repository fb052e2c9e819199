#pragma once
// Qt ends a program that finds no display to open a window on with an abort and advice to
// reinstall it. While the application object is made, this says instead in one line that
// there is no display (or that it cannot be reached) and ends the program with
// kNoDisplayStatus; what Qt says on the way is kept back and, when a display was found,
// passed on afterwards.
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QtGlobal>

namespace dialogkit::qt {

inline constexpr int kNoDisplayStatus = 1;

class DisplayCheck {
  public:
    // `program` is the name the message starts with, as the program was started.
    explicit DisplayCheck(const char* program);
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    ~DisplayCheck();

    // The application object is made: Qt's messages go their usual way again.
    void passed();

  private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::string program_;
    QtMessageHandler previous_ = nullptr;
    std::vector<std::pair<QtMsgType, QString>> held_;
    bool active_ = true;
};

}  // namespace dialogkit::qt
