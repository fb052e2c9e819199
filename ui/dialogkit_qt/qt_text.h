#pragma once
// UTF-16 both sides: conversions are copies, no decoding.
#include <QString>
#include <string>
#include <string_view>

namespace dialogkit::qt {

inline QString toQString(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

inline std::u16string toU16(const QString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

// Windows controls take "\r\n"; Qt widgets want "\n".
inline QString toDisplayLines(std::u16string_view text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

inline std::u16string fromDisplayLines(const QString& shown) {
    QString text = shown;
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return toU16(text);
}

}  // namespace dialogkit::qt
