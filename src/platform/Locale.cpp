/*
 * Reads the decimal separator and today's date from Qt's locale and clock.
 */
#include "platform/Locale.h"

#include <QDate>
#include <QLocale>

namespace tavelune {

char SeparateurDecimal() {
    const QString point = QLocale().decimalPoint();
    // A separator longer than one character, or not ASCII, cannot fit a char, so ',' is returned.
    if (point.size() != 1 || point[0].unicode() > 0x7F)
        return ',';
    return static_cast<char>(point[0].unicode());
}

std::string DateDuJour() {
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

} // namespace tavelune
