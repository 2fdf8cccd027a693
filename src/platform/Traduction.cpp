/*
 * Installs Qt's French translation of its own texts from Qt's translations folder, returning null
 * when the file does not load or the application refuses it.
 */
#include "platform/Traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavelune {

std::unique_ptr<QTranslator> ChargerTraductionQt() {
    auto traduction = std::make_unique<QTranslator>();
    if (!traduction->load(QStringLiteral("qtbase_fr"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduction.get()))
        return nullptr;
    return traduction;
}

} // namespace tavelune
