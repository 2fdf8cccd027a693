/*
 * Provides the scripted test doubles behind a Plateforme. Each double takes the next entry from
 * its own queue of answers and records what was shown. When its queue is empty or an answer does
 * not fit, it reports to the shared Imprevus and falls back on a harmless result. Imprevus either
 * hands the text to Rapporteur, so the call goes on with the fallback, or aborts the process.
 * After a test, ScriptsInutilises reads the queue sizes to find answers that were never consumed.
 */
#include "PlateformeScriptee.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace tavelune {

namespace {

// Picks the fallback from the button set: Ok for an OK-only box, No for yes/no, Cancel for
// yes/no/cancel. The return after the switch covers values outside the enum.
ReponseMessage ReponseSansScript(BoutonsMessage boutons) {
    switch (boutons) {
    case BoutonsMessage::Ok:
        return ReponseMessage::Ok;
    case BoutonsMessage::OuiNon:
        return ReponseMessage::Non;
    case BoutonsMessage::OuiNonAnnuler:
        return ReponseMessage::Annuler;
    }
    return ReponseMessage::Annuler;
}

// Polls for up to 5000 ms. Each round processes events for at most 10 ms and sleeps 2 ms if the
// window is still inactive. The result is the window's state when the loop ends.
bool AttendreActivation(QWidget& fenetre) {
    QElapsedTimer chrono;
    chrono.start();
    while (!fenetre.isActiveWindow() && chrono.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!fenetre.isActiveWindow())
            QThread::msleep(2);
    }
    return fenetre.isActiveWindow();
}

} // namespace

// With a Rapporteur set, this returns normally, so each caller still produces its fallback answer.
void Imprevus::Signaler(const std::string& quoi) const {
    if (Rapporteur) {
        Rapporteur(quoi);
        return;
    }
    std::fprintf(stderr, "Interaction imprévue : %s\n", quoi.c_str());
    std::abort();
}

ReponseMessage BoitesMessageScriptees::Afficher(const Message& message) {
    // The box is recorded before any check, so Affichees also lists boxes answered by the
    // fallback.
    affichees.push_back(message);
    if (reponses.empty()) {
        imprevus.Signaler("boîte de message sans réponse prévue : " + Decrire(message));
        return ReponseSansScript(message.Boutons);
    }
    const ReponseMessage reponse = reponses.front();
    reponses.pop_front();
    // A rejected scripted answer has already been popped, so the next box gets the answer after
    // it.
    if (!ReponsePossible(message.Boutons, reponse)) {
        imprevus.Signaler("la réponse prévue n'est pas un bouton de " + Decrire(message));
        return ReponseSansScript(message.Boutons);
    }
    return reponse;
}

std::optional<std::string> DialoguesFichiersScriptes::Choisir(ModeFichier mode,
                                                              const DemandeFichier& demande) {
    // The request is recorded even when no answer is queued.
    demandes.push_back({mode, demande});
    if (reponses.empty()) {
        imprevus.Signaler("dialogue de fichier sans réponse prévue : [" + demande.Titre + "]");
        return std::nullopt;
    }
    // A queued empty optional stands for Cancel and is returned as is.
    auto reponse = std::move(reponses.front());
    reponses.pop_front();
    return reponse;
}

void DialogueImpressionScripte::Repondre(bool confirme, std::function<void(QPrinter&)> reglage) {
    reponses.push_back({confirme, std::move(reglage)});
}

bool DialogueImpressionScripte::Afficher(QPrinter& imprimante) {
    ++affichages;
    if (reponses.empty()) {
        imprevus.Signaler("dialogue d'impression sans réponse prévue");
        return false;
    }
    const Reponse reponse = std::move(reponses.front());
    reponses.pop_front();
    // Reglage runs on the printer whether or not the answer confirms.
    if (reponse.Reglage)
        reponse.Reglage(imprimante);
    return reponse.Confirme;
}

void ApercuImpressionScripte::Repondre(bool imprime, std::function<void(QPrinter&)> reglage) {
    reponses.push_back({imprime, std::move(reglage)});
}

void ApercuImpressionScripte::Afficher(QPrinter& imprimante, const Dessin& dessiner) {
    // The widget draws through the caller's Dessin on the given printer. The lambda captures
    // dessiner by reference and lives no longer than this local widget.
    QPrintPreviewWidget apercu(&imprimante);
    QObject::connect(&apercu, &QPrintPreviewWidget::paintRequested,
                     [&dessiner](QPrinter* sortie) { dessiner(*sortie); });
    apercu.updatePreview();
    // The page count is recorded before the queue is consulted, so Pages has an entry even for an
    // unscripted preview.
    pages.push_back(apercu.pageCount());
    if (reponses.empty()) {
        imprevus.Signaler("aperçu avant impression sans réponse prévue");
        return;
    }
    const Reponse reponse = std::move(reponses.front());
    reponses.pop_front();
    // A preview that is closed skips both Reglage and printing.
    if (!reponse.Imprime)
        return;
    if (reponse.Reglage)
        reponse.Reglage(imprimante);
    apercu.print();
}

int ExecuteurModalScripte::Executer(QDialog& dialogue) {
    const std::string titre = dialogue.windowTitle().toStdString();
    executes.push_back(titre);
    if (scripts.empty()) {
        imprevus.Signaler("dialogue modal sans script : [" + titre + "]");
        return QDialog::Rejected;
    }
    const auto script = std::move(scripts.front());
    scripts.pop_front();

    // The modal flag is saved so it can be restored afterwards. Setting the result to Rejected
    // first makes Rejected what is returned unless the script accepts.
    const bool etaitModal = dialogue.testAttribute(Qt::WA_ShowModal);
    dialogue.setAttribute(Qt::WA_ShowModal, true);
    dialogue.setResult(QDialog::Rejected);
    dialogue.show();
    dialogue.activateWindow();
    // A failed activation is reported, but the script still runs.
    if (!AttendreActivation(dialogue))
        imprevus.Signaler("le dialogue [" + titre + "] n'est pas devenu la fenêtre active");
    script(dialogue);
    if (dialogue.isVisible()) {
        imprevus.Signaler("le script a laissé le dialogue [" + titre + "] ouvert");
        // An open dialog is closed with Rejected, which also sets the returned result.
        dialogue.done(QDialog::Rejected);
    }
    dialogue.setAttribute(Qt::WA_ShowModal, etaitModal);
    return dialogue.result();
}

// The doubles are declared before services in the class, so they are constructed when services
// takes references to them.
PlateformeScriptee::PlateformeScriptee(char separateur)
    : services{Messages, Fichiers, Impression, Apercu, Modal, AideEnLigne, Web, Long, separateur} {}

std::vector<std::string> PlateformeScriptee::ScriptsInutilises() const {
    std::vector<std::string> lignes;
    // Adds a line only for a queue that still holds entries, giving its count.
    const auto relever = [&lignes](std::size_t enAttente, const char* quoi) {
        if (enAttente > 0)
            lignes.push_back(std::string(quoi) + " en attente : " + std::to_string(enAttente));
    };
    relever(Messages.ReponsesEnAttente(), "réponses de boîte de message");
    relever(Fichiers.ReponsesEnAttente(), "réponses de dialogue de fichier");
    relever(Impression.ReponsesEnAttente(), "réponses de dialogue d'impression");
    relever(Apercu.ReponsesEnAttente(), "réponses d'aperçu avant impression");
    relever(Modal.ScriptsEnAttente(), "scripts de dialogue modal");
    return lignes;
}

} // namespace tavelune
