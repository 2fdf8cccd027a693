/*
 * Builds the fixed-size About box: the window icon at 48 pixels, the product name in a larger bold
 * font, a version line, a contact text, and an OK button that accepts the dialog.
 */
#include "dialogs/TFApropos.h"

#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "platform/Ressources.h"
#include "strings/TextesFixes.h"

namespace tavelune {

namespace {

// Two-line text shown as it is in LblContact.
const char* const Contact = "Atelier Tavelune, 54000 Nancy\n"
                            "contact@tavelune.example";

} // namespace

TFApropos::TFApropos(const Textes& textes, Aide& aide, QWidget* parent)
    : QDialog(parent), ImgIcone(this), LblProduit(QStringLiteral("Tavelune"), this),
      LblVersion("Version " + VersQt(fixes::Version), this), LblContact(VersQt(Contact), this),
      BtnOk(VersQt(textes.Text(IdTexte::Ok)), this) {
    SansMenuSysteme(*this);
    // The menu caption without its accelerator mark.
    setWindowTitle(VersQt(textes.Text(IdTexte::MenuApropos)).remove(u'&'));
    setFixedSize(320, 170);
    ImgIcone.setPixmap(IconeFenetre().pixmap(48, 48));
    ImgIcone.setGeometry(16, 16, 48, 48);
    QFont titre = LblProduit.font();
    // Six points above the dialog's own font, whatever size the desktop uses.
    titre.setPointSize(titre.pointSize() + 6);
    titre.setBold(true);
    LblProduit.setFont(titre);
    LblProduit.setGeometry(80, 16, 220, 30);
    LblVersion.setGeometry(80, 48, 220, 17);
    LblContact.setGeometry(16, 80, 290, 34);
    BtnOk.setGeometry(122, 130, 75, 25);
    connect(&BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Linked to the help through ConnecterSommaire, which takes no topic number, unlike the other
    // dialogs.
    ConnecterSommaire(*this, aide);
}

} // namespace tavelune
