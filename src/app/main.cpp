// tavelune [JOB.deb]: the desktop program. Settings files are kept in the
// current directory; a job named on the command line is opened at start-up.
#include "mainwindow/TFDebit.h"
#include "platform/Plateforme.h"
#include "platform/Ressources.h"
#include "platform/Traduction.h"
#include "strings/TableTextes.h"
#include "strings/TextesFixes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTranslator>

#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {

// An error that escapes a command ends the program after the standard error box.
class Application : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* destinataire, QEvent* evenement) override {
        try {
            return QApplication::notify(destinataire, evenement);
        } catch (const std::exception& erreur) {
            QMessageBox::critical(nullptr, applicationName(), QString::fromUtf8(erreur.what()));
        }
        std::exit(EXIT_FAILURE);
    }
};

// --help and --version are answered before anything needs a display.
std::optional<int> RepondreOption(int argc, char** argv) {
    if (argc != 2)
        return std::nullopt;
    if (std::strcmp(argv[1], "--help") == 0)
        std::cout << tavelune::Textes().Text(tavelune::IdTexte::UsageTavelune);
    else if (std::strcmp(argv[1], "--version") == 0)
        std::cout << "tavelune " << tavelune::fixes::Version << '\n';
    else
        return std::nullopt;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    // Past a file-size limit, a write fails with its message instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> statut = RepondreOption(argc, argv))
        return *statut;
    Application application(argc, argv);
    const auto traduction = tavelune::ChargerTraductionQt();
    QApplication::setApplicationName(QStringLiteral("Tavelune"));
    Q_INIT_RESOURCE(aide);
    QApplication::setWindowIcon(tavelune::IconeFenetre());

    tavelune::PlateformeQt plateforme;
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    tavelune::TFDebit fenetre(plateforme.Services(), std::filesystem::current_path(), arguments);
    fenetre.show();
    return QApplication::exec();
}
