#include "platform/Navigateur.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace tavelune {

namespace {

// The launcher fails at once when it finds no browser. When it runs the browser
// itself instead of handing the address to the desktop, it is still running after
// this delay: the browser was found.
constexpr int DelaiEchecMs = 2000;

} // namespace

NavigateurQt::NavigateurQt(QString lanceur) : lanceur(std::move(lanceur)) {}

QString NavigateurQt::LanceurDuBureau() {
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

bool NavigateurQt::Ouvrir(const std::string& adresse) {
    const QUrl url(QString::fromStdString(adresse));
    if (lanceur.isEmpty())
        return QDesktopServices::openUrl(url);
    // Left to run on its own (a browser it started lives on); freed once it ends.
    auto* processus = new QProcess;
    processus->setStandardOutputFile(QProcess::nullDevice());
    processus->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(processus, &QProcess::finished, processus, &QObject::deleteLater);
    processus->start(lanceur, {url.toString(QUrl::FullyEncoded)});
    if (!processus->waitForStarted()) {
        delete processus;
        return false;
    }
    if (!processus->waitForFinished(DelaiEchecMs))
        return true;
    return processus->exitStatus() == QProcess::NormalExit && processus->exitCode() == 0;
}

} // namespace tavelune
