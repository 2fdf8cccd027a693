/*
 * Main window of a cutting job. It builds the menu bar, the tool bar drawn over the top of the
 * client zone, the LoupeVue zoom and, at first show, every dialog. The job itself lives in
 * `ouvert`: opening, saving, recomputing and paginating go through it. The window hands it
 * callbacks for the save question, the file prompt and running the search apart. The tool bar
 * picks one of three views, and the navigation buttons step vue.IndexCourant through its items.
 * FormPaint draws the current item through the zoom's translation and factor. Start-up order
 * matters: the constructor builds the widgets; the first showEvent reads the settings, sets every
 * caption, may open the file given on the command line and then creates the dialogs; closeEvent
 * writes the settings and offers to save once.
 */
#include "mainwindow/TFDebit.h"

#include "dialogs/TFAffichage.h"
#include "dialogs/TFApropos.h"
#include "dialogs/TFCaractPanneaux.h"
#include "dialogs/TFImportation.h"
#include "dialogs/TFOptions.h"
#include "dialogs/TGestChutes.h"
#include "dialogs/TGestDimensions.h"
#include "dialogs/TGestTypeVitrages.h"
#include "dialogs/TSelDebit.h"
#include "dialogs/TSelMarge.h"
#include "dialogs/TSelMargesMultiples.h"
#include "dialogs/TSelMod.h"
#include "dialogs/TSelPanneaux.h"
#include "dialogs/TSelPieces.h"
#include "dialogs/TSelUnite.h"
#include "documents/FichiersReglages.h"
#include "engine/OrdreDeCoupe.h"
#include "mainwindow/LoupeVue.h"
#include "platform/CanevasMesure.h"
#include "platform/Conversions.h"
#include "platform/Fenetres.h"
#include "platform/ImpressionDirecte.h"
#include "platform/Locale.h"
#include "platform/Plateforme.h"
#include "platform/Ressources.h"
#include "session/ChutesDuDebit.h"
#include "strings/Legendes.h"
#include "strings/Texte.h"
#include "strings/TextesFixes.h"
#include "view/Fiche.h"
#include "view/Plan.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include <cstdlib>

namespace tavelune {

namespace {

// Tool bar height in pixels. The drawing area starts below it: see the zoom zone and the page line
// count in FormResize.
constexpr int HauteurBarre = 31;
constexpr int TailleBouton = 25;
constexpr int LargeurBoutonVue = 57;
// Width of the read-only counter that shows item / count.
constexpr int LargeurCompteur = 50;

// Our own texts: the table has none for these.
constexpr std::string_view ErreurEnregistrement = "Erreur dans l'enregistrement du fichier !";
constexpr std::string_view AdresseVideos = "https://www.tavelune.example/videos.html";
constexpr std::string_view AdresseSite = "https://www.tavelune.example/";

// The help topic F1 opens for a menu entry.
const char* const ProprieteRubrique = "rubrique";

// F1 on a highlighted menu entry opens its help topic.
class AideDesMenus : public QObject {
public:
    // Installed only on menus (see CreerMenus), which is why eventFilter may treat `objet` as a
    // QMenu.
    AideDesMenus(QObject* parent, Aide& aide) : QObject(parent), aide(aide) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(evenement)->key() != Qt::Key_F1)
            return false;
        const QAction* entree = static_cast<QMenu*>(objet)->activeAction();
        // Only a highlighted entry that was given a topic takes F1; any other key, or an entry
        // without a topic, goes on to the menu as usual.
        if (!entree || !entree->property(ProprieteRubrique).isValid())
            return false;
        aide.AfficherRubrique(entree->property(ProprieteRubrique).toInt());
        return true;
    }

private:
    Aide& aide;
};

// Entries start without text; DefinirLegendes sets every caption once the texts are read. A topic
// of 0 means the entry has no help topic.
QAction* NouvelleEntree(QMenu& menu, const char* nom, int rubrique = 0) {
    QAction* entree = menu.addAction(QString());
    entree->setObjectName(QString::fromLatin1(nom));
    if (rubrique)
        entree->setProperty(ProprieteRubrique, rubrique);
    return entree;
}

} // namespace

// The client area below the menu: the tool bar and the drawing.
class TFDebit::ZoneClient : public QWidget {
public:
    // The zone is filled white behind the drawing; the tool bar panel paints its own
    // button-coloured background over its top strip.
    explicit ZoneClient(TFDebit& fenetre) : QWidget(&fenetre), fenetre(fenetre) {
        setObjectName(QStringLiteral("ZoneClient"));
        setAutoFillBackground(true);
        QPalette blanc = palette();
        blanc.setColor(QPalette::Window, Qt::white);
        setPalette(blanc);
    }

protected:
    // Painting and resizing depend on the job and the view state held by the window, so both are
    // passed to it.
    void paintEvent(QPaintEvent*) override { fenetre.FormPaint(); }
    void resizeEvent(QResizeEvent*) override { fenetre.FormResize(); }

private:
    TFDebit& fenetre;
};

// The zone must exist before the zoom, which filters its events and parents its bars, and before
// the tool bar, whose panel is its child.
TFDebit::TFDebit(Plateforme& plateforme, std::filesystem::path dossierReglages,
                 const QStringList& arguments)
    : plateforme(plateforme), dossierReglages(std::move(dossierReglages)),
      ouvert({}, plateforme.Separateur) {
    setObjectName(QStringLiteral("FDebit"));
    zone = new ZoneClient(*this);
    setCentralWidget(zone);
    loupe = new LoupeVue(*this, *zone);
    CreerMenus();
    CreerBarreOutils();
    FormCreate(arguments);
}

TFDebit::~TFDebit() = default;

const Zoom& TFDebit::Agrandissement() const {
    return loupe->Etat();
}

// ---------------------------------------------------------------- creation

void TFDebit::FormCreate(const QStringList& arguments) {
    // Starting size, then centred on the primary screen's available area; without a screen the
    // window stays where Qt puts it.
    resize(582, 375);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    // Only the first argument counts. It is opened at first show, once the settings are read.
    if (!arguments.isEmpty())
        fichierInitial = DepuisQt(arguments.front());
}

void TFDebit::CreerMenus() {
    // One filter object shared by every menu and sub-menu made below.
    auto* aideMenus = new AideDesMenus(this, plateforme.AideEnLigne);
    const auto nouveauMenu = [&](QMenu* parent, const char* nom) {
        QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(nom));
        menu->installEventFilter(aideMenus);
        return menu;
    };

    Fichier = nouveauMenu(nullptr, "Fichier");
    Nouveau = NouvelleEntree(*Fichier, "Nouveau", 10);
    Ouvrir = NouvelleEntree(*Fichier, "Ouvrir", 60);
    Enregistrer = NouvelleEntree(*Fichier, "Enregistrer", 50);
    Enre = NouvelleEntree(*Fichier, "Enre");
    Fichier->addSeparator();
    Importer = NouvelleEntree(*Fichier, "Importer");
    Exporter = NouvelleEntree(*Fichier, "Exporter", 80);
    Fichier->addSeparator();
    Recap = NouvelleEntree(*Fichier, "Recap");
    Imprimer = NouvelleEntree(*Fichier, "Imprimer", 70);
    Apercu = NouvelleEntree(*Fichier, "Apercu", 70);
    FicheAtelier = NouvelleEntree(*Fichier, "FicheAtelier", 520);
    ApercuAtelier = NouvelleEntree(*Fichier, "ApercuAtelier", 70);
    Etiquettes = NouvelleEntree(*Fichier, "Etiquettes", 550);
    ApercuEtiquettes = NouvelleEntree(*Fichier, "ApercuEtiquettes", 70);
    Fichier->addSeparator();
    DebitDecoupe = NouvelleEntree(*Fichier, "DebitDecoupe");
    Fichier->addSeparator();
    Quitter = NouvelleEntree(*Fichier, "Quitter");

    Edition = nouveauMenu(nullptr, "Edition");
    Modifier = NouvelleEntree(*Edition, "Modifier", 30);
    Supprimer = NouvelleEntree(*Edition, "Supprimer", 40);

    Options = nouveauMenu(nullptr, "Options");
    GestionnaireDesTypesVitrages = NouvelleEntree(*Options, "GestionnaireDesTypesVitrages", 90);
    GestionnaireDesDimensions = nouveauMenu(Options, "GestionnaireDesDimensions");
    DimensionsPieces = NouvelleEntree(*GestionnaireDesDimensions, "DimensionsPieces");
    DimensionsDesPanneaux = NouvelleEntree(*GestionnaireDesDimensions, "DimensionsDesPanneaux");
    GestionnaireDesChutes = NouvelleEntree(*Options, "GestionnaireDesChutes", 130);
    Unites = NouvelleEntree(*Options, "Unites", 100);
    Affichage = NouvelleEntree(*Options, "Affichage");
    FormatDesEtiquettes = nouveauMenu(Options, "FormatDesEtiquettes");
    auto* formats = new QActionGroup(FormatDesEtiquettes);
    // The order must match FormatEtiquettes (index i is cast to it below) and the consecutive text
    // ids read in DefinirLegendes. The QActionGroup keeps exactly one entry ticked.
    for (const char* nom : {"Format3x8", "Format2x8", "Format3x7", "FormatRouleau"}) {
        QAction* entree = NouvelleEntree(*FormatDesEtiquettes, nom, 550);
        entree->setCheckable(true);
        formats->addAction(entree);
        FormatsEtiquettes.push_back(entree);
    }
    AfficherOrdreCoupes = NouvelleEntree(*Options, "AfficherOrdreCoupes");
    AfficherOrdreCoupes->setCheckable(true);
    OptionsGl = NouvelleEntree(*Options, "OptionsGl");
    // The language is fixed by Langue.dat: the sub-menu stays hidden.
    Langue = nouveauMenu(Options, "Langue");
    Langue->addAction(QStringLiteral("Français"))->setObjectName(QStringLiteral("Francais"));
    Langue->addAction(QStringLiteral("Anglais"))->setObjectName(QStringLiteral("Anglais"));
    Langue->menuAction()->setVisible(false);

    N11 = nouveauMenu(nullptr, "N11");
    AideDebit = NouvelleEntree(*N11, "AideDebit");
    N11->addSeparator();
    Guide = NouvelleEntree(*N11, "Guide");
    Videos = NouvelleEntree(*N11, "Videos");
    SiteInternet = NouvelleEntree(*N11, "SiteInternet");
    N11->addSeparator();
    AproposdeDebit = NouvelleEntree(*N11, "AproposdeDebit");

    connect(Nouveau, &QAction::triggered, this, &TFDebit::NouveauClick);
    connect(Ouvrir, &QAction::triggered, this, &TFDebit::OuvrirClick);
    connect(Enregistrer, &QAction::triggered, this, &TFDebit::EnregistrerClick);
    connect(Enre, &QAction::triggered, this, &TFDebit::EnreClick);
    connect(Importer, &QAction::triggered, this, &TFDebit::ImporterClick);
    connect(Exporter, &QAction::triggered, this, &TFDebit::ExporterClick);
    connect(Recap, &QAction::triggered, this, &TFDebit::RecapClick);
    connect(Imprimer, &QAction::triggered, this, &TFDebit::ImprimerClick);
    // The lambda reads vue.VueCourante at click time, so the preview follows whatever view is
    // shown then.
    connect(Apercu, &QAction::triggered, this, [this] { ApercuAvantImpression(vue.VueCourante); });
    connect(FicheAtelier, &QAction::triggered, this, &TFDebit::FicheAtelierClick);
    connect(Etiquettes, &QAction::triggered, this, &TFDebit::EtiquettesClick);
    connect(ApercuAtelier, &QAction::triggered, this,
            [this] { ApercuAvantImpression(VueAtelier); });
    connect(ApercuEtiquettes, &QAction::triggered, this,
            [this] { ApercuAvantImpression(VueEtiquettes); });
    connect(DebitDecoupe, &QAction::triggered, this, &TFDebit::DebitDecoupeClick);
    connect(Quitter, &QAction::triggered, this, &TFDebit::QuitterClick);
    connect(Modifier, &QAction::triggered, this, &TFDebit::ModifierClick);
    connect(Supprimer, &QAction::triggered, this, &TFDebit::SupprimerClick);
    connect(GestionnaireDesTypesVitrages, &QAction::triggered, this,
            &TFDebit::GestionnaireDesTypesVitragesClick);
    connect(DimensionsPieces, &QAction::triggered, this, &TFDebit::DimensionsPiecesClick);
    connect(DimensionsDesPanneaux, &QAction::triggered, this, &TFDebit::DimensionsDesPanneauxClick);
    connect(GestionnaireDesChutes, &QAction::triggered, this, &TFDebit::GestionnaireDesChutesClick);
    connect(Unites, &QAction::triggered, this, &TFDebit::UnitesClick);
    connect(Affichage, &QAction::triggered, this, &TFDebit::AffichageClick);
    // Each lambda captures its own index by value, so every entry selects its own format.
    for (std::size_t i = 0; i < FormatsEtiquettes.size(); ++i)
        connect(FormatsEtiquettes[i], &QAction::triggered, this,
                [this, i] { FormatEtiquettesClick(static_cast<FormatEtiquettes>(i)); });
    // The stock the settings hold is the one ticked whenever the menu opens.
    connect(FormatDesEtiquettes, &QMenu::aboutToShow, this, [this] {
        FormatsEtiquettes[static_cast<std::size_t>(reglages.Etiquettes)]->setChecked(true);
    });
    connect(AfficherOrdreCoupes, &QAction::triggered, this, &TFDebit::AfficherOrdreCoupesClick);
    connect(OptionsGl, &QAction::triggered, this, &TFDebit::OptionsGlClick);
    connect(AproposdeDebit, &QAction::triggered, this, &TFDebit::AproposdeDebitClick);
    connect(AideDebit, &QAction::triggered, this,
            [this] { plateforme.AideEnLigne.AfficherSommaire(); });
    connect(Guide, &QAction::triggered, this,
            [this] { plateforme.AideEnLigne.AfficherSommaire(); });
    connect(Videos, &QAction::triggered, this,
            [this] { OuvrirPageWeb(std::string(AdresseVideos)); });
    connect(SiteInternet, &QAction::triggered, this,
            [this] { OuvrirPageWeb(std::string(AdresseSite)); });

    // F1 outside the menus: the main window has no topic of its own.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    // HelpContents is the platform's help key, F1 on most systems.
    connect(f1, &QShortcut::activated, this, [this] { plateforme.AideEnLigne.AfficherSommaire(); });
}

// The panel is stretched to the zone's width by FormResize. Its cursor keeps the arrow even while
// the zone shows the zoom's hand.
void TFDebit::CreerBarreOutils() {
    Panel1 = new QWidget(zone);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    Panel1->setBackgroundRole(QPalette::Button);
    Panel1->setCursor(Qt::ArrowCursor); // not the hand of an enlarged drawing
    // Every button is a square auto-raise tool button; view buttons widen themselves afterwards.
    const auto bouton = [this](const char* nom, std::string_view glyphe, std::string_view bulle) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(nom));
        b->setIcon(Glyphe(glyphe));
        b->setToolTip(VersQt(bulle));
        b->setAutoRaise(true);
        b->resize(TailleBouton, TailleBouton);
        return b;
    };
    BtnNouveau = bouton("BtnNouveau", "nouveau", fixes::BulleNouveau);
    BtnOuvrir = bouton("BtnOuvrir", "ouvrir", fixes::BulleOuvrir);
    BtnEnre = bouton("BtnEnre", "enregistrer", fixes::BulleEnregistrer);
    BtnImpression = bouton("BtnImpression", "imprimer", fixes::BulleImprimer);

    // A QButtonGroup is exclusive by default, so at most one view button is down at a time.
    groupeVues = new QButtonGroup(this);
    const auto boutonVue = [&](const char* nom) {
        // No glyph and no tooltip: LegendesBoutonsVues and DefinirLegendes give these buttons
        // their text.
        QToolButton* b = bouton(nom, {}, {});
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->resize(LargeurBoutonVue, TailleBouton);
        groupeVues->addButton(b);
        return b;
    };
    SBtnPanneaux = boutonVue("SBtnPanneaux");
    SBtnPieces = boutonVue("SBtnPieces");
    SBtnFiche = boutonVue("SBtnFiche");
    SBtnPanneaux->setChecked(true);

    BtnPremier = bouton("BtnPremier", "premier", {});
    BtnPrecedant = bouton("BtnPrecedant", "precedent", {});
    EdtQuantieme = new QLineEdit(Panel1);
    EdtQuantieme->setObjectName(QStringLiteral("EdtQuantieme"));
    EdtQuantieme->setReadOnly(true);
    EdtQuantieme->setAlignment(Qt::AlignCenter);
    // Four pixels shorter than the buttons (21); PlacerBarreOutils centres it vertically at (31 -
    // 21) / 2 = 5.
    EdtQuantieme->resize(LargeurCompteur, TailleBouton - 4);
    BtnSuivant = bouton("BtnSuivant", "suivant", {});
    BtnDernier = bouton("BtnDernier", "dernier", {});

    connect(BtnNouveau, &QToolButton::clicked, this, &TFDebit::NouveauClick);
    connect(BtnOuvrir, &QToolButton::clicked, this, &TFDebit::OuvrirClick);
    connect(BtnEnre, &QToolButton::clicked, this, &TFDebit::EnregistrerClick);
    connect(BtnImpression, &QToolButton::clicked, this, &TFDebit::BtnImpressionClick);
    connect(SBtnPanneaux, &QToolButton::clicked, this, &TFDebit::SBtnPanneauxClick);
    connect(SBtnPieces, &QToolButton::clicked, this, &TFDebit::SBtnPiecesClick);
    connect(SBtnFiche, &QToolButton::clicked, this, &TFDebit::SBtnFicheClick);
    connect(BtnPremier, &QToolButton::clicked, this, &TFDebit::BtnPremierClick);
    connect(BtnPrecedant, &QToolButton::clicked, this, &TFDebit::BtnPrecedentClick);
    connect(BtnSuivant, &QToolButton::clicked, this, &TFDebit::BtnSuivantClick);
    connect(BtnDernier, &QToolButton::clicked, this, &TFDebit::BtnDernierClick);
    PlacerBarreOutils();
}

// The buttons keep their places; the window never gets narrower than the bar, so
// that every button stays within reach.
void TFDebit::PlacerBarreOutils() {
    // Controls are laid left to right with a 1-pixel gap, plus 3 more before the view buttons and
    // before the navigation group. Starting at 2, the four 25-pixel buttons sit at 2, 28, 54 and
    // 80. gauche then reaches 106, so SBtnPanneaux sits at 109. Buttons are centred at (31 - 25) /
    // 2 = 3.
    int gauche = 2;
    for (QWidget* controle : std::initializer_list<QWidget*>{
             BtnNouveau, BtnOuvrir, BtnEnre, BtnImpression, SBtnPanneaux, SBtnPieces, SBtnFiche,
             BtnPremier, BtnPrecedant, EdtQuantieme, BtnSuivant, BtnDernier}) {
        if (controle == SBtnPanneaux || controle == BtnPremier)
            gauche += 3;
        controle->move(gauche, (HauteurBarre - controle->height()) / 2);
        gauche += controle->width() + 1;
    }
    zone->setMinimumWidth(gauche + 1);
}

// Once, after the settings were read: their captions carry the designations of the start-up.
// The entry dialogs pick usual dimensions through the dimension manager: it is
// made before them.
void TFDebit::CreerDialogues() {
    apropos = std::make_unique<TFApropos>(textes, plateforme.AideEnLigne, this);
    selMod = std::make_unique<TSelMod>(plateforme, reglages, this);
    selDebit = std::make_unique<TSelDebit>(plateforme, reglages, this);
    gestDimensions = std::make_unique<TGestDimensions>(plateforme, reglages, this);
    selPanneaux = std::make_unique<TSelPanneaux>(plateforme, reglages, *gestDimensions, this);
    selPieces = std::make_unique<TSelPieces>(plateforme, reglages, *gestDimensions, this);
    selMarge = std::make_unique<TSelMarge>(plateforme, reglages, this);
    selUnite = std::make_unique<TSelUnite>(textes, plateforme.AideEnLigne, this);
    selMargesMultiples = std::make_unique<TSelMargesMultiples>(plateforme, reglages, this);
    caractPanneaux = std::make_unique<TFCaractPanneaux>(plateforme, textes, this);
    options = std::make_unique<TFOptions>(plateforme, reglages, this);
    importation = std::make_unique<TFImportation>(plateforme, reglages, this);
    affichage = std::make_unique<TFAffichage>(textes, plateforme.AideEnLigne, this);
    gestTypeVitrages = std::make_unique<TGestTypeVitrages>(plateforme, reglages, this);
    // The scrap manager is given the stock file path built from the settings folder.
    gestChutes =
        std::make_unique<TGestChutes>(plateforme, reglages, FichierStock(dossierReglages), this);
}

// ---------------------------------------------------------------- start-up

void TFDebit::showEvent(QShowEvent* evenement) {
    // `demarre` makes the rest run on the first show only, so a later show does not read the
    // settings again or replace the dialogs.
    QMainWindow::showEvent(evenement);
    if (demarre)
        return;
    demarre = true;
    FormActivate();
    CreerDialogues();
}

void TFDebit::FormActivate() {
    // After this, reglages holds the settings read, which the tick below and every caption rely
    // on.
    ouvert.AdopterReglages(LireReglages(dossierReglages));
    AfficherOrdreCoupes->setChecked(reglages.AfficherCoupes);
    DefinirLegendes();
    setWindowTitle(VersQt(textes.Text(IdTexte::NomProgramme)));
    reserveImpression = ReserveImpression;
    if (!fichierInitial.empty()) {
        // The job is drawn at once: take the client area's size now.
        if (layout())
            layout()->activate();
        FormResize();
        // A successful open shows the job with its commands on. A failed one has already shown its
        // message and falls through so the commands stay off.
        if (OuvrirFichier(fichierInitial))
            return;
    }
    DesactiverAuDemarrage();
}

// Captions come from the text table. The two dimension entries join a prefix to the lower-cased
// designations from the program options.
void TFDebit::DefinirLegendes() {
    const auto legende = [this](QAction* entree, IdTexte id) {
        entree->setText(VersQt(textes.Text(id)));
    };
    Fichier->setTitle(VersQt(textes.Text(IdTexte::MenuFichier)));
    legende(Nouveau, IdTexte::MenuNouveau);
    legende(Ouvrir, IdTexte::MenuOuvrir);
    legende(Enregistrer, IdTexte::MenuEnregistrer);
    legende(Enre, IdTexte::MenuEnregistrerSous);
    legende(Importer, IdTexte::MenuImporter);
    legende(Exporter, IdTexte::MenuExporter);
    legende(Recap, IdTexte::MenuRecapitulatif);
    legende(Imprimer, IdTexte::MenuImprimer);
    legende(Apercu, IdTexte::MenuApercu);
    legende(FicheAtelier, IdTexte::MenuFicheAtelier);
    legende(Etiquettes, IdTexte::MenuEtiquettes);
    legende(ApercuAtelier, IdTexte::MenuApercuAtelier);
    legende(ApercuEtiquettes, IdTexte::MenuApercuEtiquettes);
    legende(DebitDecoupe, IdTexte::MenuDebitDecoupe);
    legende(Quitter, IdTexte::MenuQuitter);
    Edition->setTitle(VersQt(textes.Text(IdTexte::MenuEdition)));
    legende(Modifier, IdTexte::MenuModifier);
    legende(Supprimer, IdTexte::MenuSupprimer);
    Options->setTitle(VersQt(textes.Text(IdTexte::MenuOptions)));
    legende(GestionnaireDesTypesVitrages, IdTexte::MenuGestionnaireVitrages);
    GestionnaireDesDimensions->setTitle(VersQt(textes.Text(IdTexte::MenuGestionnaireDimensions)));
    const OptionsProgramme& o = reglages.Options;
    DimensionsPieces->setText(
        VersQt(textes.Text(IdTexte::DimensionsDes) + Minuscules(o.DesignationPieces)));
    DimensionsDesPanneaux->setText(
        VersQt(textes.Text(IdTexte::DimensionsDes) + Minuscules(o.DesignationPanneaux)));
    legende(GestionnaireDesChutes, IdTexte::MenuGestionnaireChutes);
    legende(Unites, IdTexte::MenuUniteMesure);
    Affichage->setText(VersQt(fixes::MenuAffichage));
    FormatDesEtiquettes->setTitle(VersQt(textes.Text(IdTexte::MenuFormatEtiquettes)));
    for (std::size_t i = 0; i < FormatsEtiquettes.size(); ++i)
        legende(FormatsEtiquettes[i],
                static_cast<IdTexte>(static_cast<int32_t>(IdTexte::FormatEtiquettes3x8) + i));
    legende(AfficherOrdreCoupes, IdTexte::MenuOrdreDesCoupes);
    legende(OptionsGl, IdTexte::Options);
    N11->setTitle(VersQt(fixes::MenuAide));
    legende(AideDebit, IdTexte::MenuAide);
    legende(Guide, IdTexte::MenuGuide);
    legende(Videos, IdTexte::MenuVideos);
    legende(SiteInternet, IdTexte::MenuSiteInternet);
    legende(AproposdeDebit, IdTexte::MenuApropos);
    LegendesBoutonsVues();
    SBtnFiche->setText(VersQt(textes.Text(IdTexte::Fiche)));
    SBtnFiche->setToolTip(VersQt(textes.Text(IdTexte::FicheDeDebit)));
}

// Without the file's designations both buttons show fixed texts. Otherwise each designation is cut
// to fit the button's width less 6 pixels, measured with the average character width, and the full
// text goes to the tooltip.
void TFDebit::LegendesBoutonsVues() {
    if (!reglages.DesignationsDuFichier) {
        SBtnPanneaux->setText(VersQt(textes.Text(IdTexte::PlaquesAbrege)));
        SBtnPanneaux->setToolTip(VersQt(textes.Text(IdTexte::PlaqueDeVerre)));
        SBtnPieces->setText(VersQt(textes.Text(IdTexte::UnVitrage)));
        SBtnPieces->setToolTip(VersQt(textes.Text(IdTexte::UnVitrage)));
        return;
    }
    const int cw = SBtnPanneaux->fontMetrics().averageCharWidth();
    const auto ajuster = [cw](QToolButton* b, const std::string& designation) {
        b->setText(VersQt(Fit(designation, b->width() - 6, cw)));
        b->setToolTip(VersQt(designation));
    };
    ajuster(SBtnPanneaux, reglages.Options.DesignationPanneau);
    ajuster(SBtnPieces, reglages.Options.DesignationPiece);
}

// Without a job, only new, open, import and the options stay available; import and the options
// stay enabled in every state.
void TFDebit::DesactiverAuDemarrage() {
    for (QAction* a : {Modifier, Supprimer, Enregistrer, Enre, Recap, Exporter, Imprimer, Apercu,
                       FicheAtelier, ApercuAtelier, Etiquettes, ApercuEtiquettes, DebitDecoupe})
        a->setEnabled(false);
    for (QToolButton* b : {BtnEnre, BtnImpression, BtnPremier, BtnPrecedant, BtnSuivant, BtnDernier,
                           SBtnPanneaux, SBtnPieces, SBtnFiche})
        b->setEnabled(false);
}

// ---------------------------------------------------------------- job state

void TFDebit::Message(const std::string& texte, IconeMessage icone) {
    plateforme.Messages.Afficher(
        {textes.Text(IdTexte::NomProgramme), texte, icone, BoutonsMessage::Ok});
}

void TFDebit::DefinirTitre() {
    setWindowTitle(
        VersQt(TitreAvecFichier(textes.Text(IdTexte::NomProgramme), ouvert.Etat().NomAffiche)));
}

// The quality search may take its whole budget: it runs apart while the window keeps
// showing the job as it was; the user may stop it and keep the best plan found so far.
DebitOuvert::LancerRecherche TFDebit::RechercheApart() {
    // The function handed to `ouvert`: it runs the search it is given through plateforme.Long,
    // under the fixed caption.
    return [this](const DebitOuvert::Recherche& recherche) {
        plateforme.Long.Executer(std::string(fixes::RechercheDePlan), recherche);
    };
}

void TFDebit::Recalculer() {
    ouvert.Recalculer(RechercheApart());
}

bool TFDebit::OuvrirFichier(const std::string& chemin) {
    // A file that cannot be read leaves the shown job, its path and its title as they were.
    if (!ouvert.Ouvrir(chemin, RechercheApart()).empty()) {
        Message(std::string(fixes::ErreurOuverture), IconeMessage::Exclamation);
        return false;
    }
    DefinirTitre();
    Rafraichir();
    return true;
}

// The plan was computed: the job is shown from its sheet view.
void TFDebit::Rafraichir() {
    // The scales come first, since the sheet view chosen next draws with them. SBtnPanneauxClick
    // also resets the index and the counter.
    CalculerEchelles();
    ActiverCommandesDebit(true);
    SBtnPanneauxClick();
}

void TFDebit::ActiverCommandesDebit(bool actives) {
    for (QAction* a : {Enregistrer, Enre, Imprimer, Apercu, FicheAtelier, ApercuAtelier, Etiquettes,
                       ApercuEtiquettes, Recap, Exporter, Modifier, Supprimer, DebitDecoupe})
        a->setEnabled(actives);
    for (QToolButton* b : {BtnEnre, SBtnPanneaux, SBtnPieces, SBtnFiche, BtnImpression})
        b->setEnabled(actives);
    // Turning on also presses the sheet view button; the caller then shows that view.
    if (actives) {
        SBtnPanneaux->setChecked(true);
        return;
    }
    EdtQuantieme->clear();
    loupe->Activer(false);
    // No view button stays down, whichever view was shown.
    QAbstractButton* enfonce = groupeVues->checkedButton();
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted just long
    // enough to release it.
    groupeVues->setExclusive(false);
    if (enfonce)
        enfonce->setChecked(false);
    groupeVues->setExclusive(true);
}

std::optional<std::string> TFDebit::DemanderFichierDebit() {
    // Save-as dialog limited to job files with the "deb" extension and a default name.
    return plateforme.Fichiers.Enregistrer(
        {{}, std::string(fixes::FiltreDebits), "deb", std::string(fixes::NomNouveauDebit), true});
}

DebitOuvert::DemandeChemin TFDebit::DemandeFichierDebit() {
    return [this] { return DemanderFichierDebit(); };
}

// "Save the changes to the job?" with these buttons. Closing a Yes/No box answers No.
DebitOuvert::Question TFDebit::QuestionEnregistrement(BoutonsMessage boutons) {
    return [this, boutons] {
        const std::string texte = textes.Text(IdTexte::QuestionEnregistrer) +
                                  std::string(fixes::AvantNomQuestion) + ouvert.Etat().NomAffiche +
                                  std::string(fixes::ApresNomQuestion);
        const ReponseMessage reponse = plateforme.Messages.Afficher(
            {textes.Text(IdTexte::NomProgramme), texte, IconeMessage::Question, boutons});
        if (reponse == ReponseMessage::Oui)
            return Reponse::Oui;
        // Yes gives Oui and No gives Non. Anything else, such as cancel or closing the box, gives
        // Non for a Yes/No box and Annuler for one with Cancel.
        if (reponse == ReponseMessage::Non || boutons == BoutonsMessage::OuiNon)
            return Reponse::Non;
        return Reponse::Annuler;
    };
}

// What the user hears of a save: the title follows the file.
void TFDebit::SignalerEnregistrement(IssueEnregistrement issue) {
    // A completed save refreshes the title; only failure and abandon are reported; no change or a
    // cancel stays silent.
    switch (issue) {
    case IssueEnregistrement::Enregistre:
        DefinirTitre();
        break;
    case IssueEnregistrement::Echec:
        Message(std::string(ErreurEnregistrement), IconeMessage::Exclamation);
        break;
    case IssueEnregistrement::Abandonne:
        Message(textes.Text(IdTexte::DebitNonSauvegarde), IconeMessage::Exclamation);
        break;
    case IssueEnregistrement::NonModifie:
    case IssueEnregistrement::Annule:
        break;
    }
}

bool TFDebit::EnregistrerAvantRemplacement(const tavelune::Message& annulation) {
    // Asks with Yes/No/Cancel, so a cancel there can stop the command that wants to replace the
    // job.
    const IssueEnregistrement issue = ouvert.EnregistrerSiModifie(
        QuestionEnregistrement(BoutonsMessage::OuiNonAnnuler), DemandeFichierDebit());
    SignalerEnregistrement(issue);
    if (issue == IssueEnregistrement::Annule)
        plateforme.Messages.Afficher(annulation);
    // A job that could not be saved is not replaced.
    return PeutEtreRemplace(issue);
}

void TFDebit::OuvrirClick() {
    if (!EnregistrerAvantRemplacement({textes.Text(IdTexte::NomProgramme),
                                       std::string(fixes::AnnulationOuverture),
                                       IconeMessage::Exclamation}))
        return;
    // If the file dialog is cancelled, the current job stays shown, whether or not it was just
    // saved.
    const std::optional<std::string> chemin =
        plateforme.Fichiers.Ouvrir({{}, std::string(fixes::FiltreDebits), "deb", {}, false});
    if (chemin)
        OuvrirFichier(*chemin);
}

void TFDebit::EnregistrerClick() {
    SignalerEnregistrement(ouvert.Enregistrer(DemandeFichierDebit()));
}

void TFDebit::EnreClick() {
    SignalerEnregistrement(ouvert.EnregistrerSous(DemandeFichierDebit()));
}

void TFDebit::SupprimerClick() {
    if (plateforme.Messages.Afficher(
            {textes.Text(IdTexte::TitreSuppression), textes.Text(IdTexte::QuestionSupprimerDebit),
             IconeMessage::Question, BoutonsMessage::OuiNon}) != ReponseMessage::Oui)
        return;
    // The job is emptied but the title is left as it was. The navigation buttons and counter are
    // turned off, and FormPaint draws nothing once no job is loaded.
    ouvert.Vider();
    ActiverNavigation(false, false);
    EdtQuantieme->setEnabled(false);
    ActiverCommandesDebit(false);
    zone->update();
}

// The previous job is gone: a new, empty one that is not shown, and the sheet
// view has nothing to go through.
void TFDebit::ViderDebit() {
    ouvert.Vider();
    setWindowTitle(VersQt(textes.Text(IdTexte::NomProgramme)));
    ActiverCommandesDebit(false);
    // With no items, ChoisirVue turns off the navigation and empties the counter.
    ChoisirVue(VuePanneaux);
}

void TFDebit::QuitterClick() {
    close();
}

void TFDebit::closeEvent(QCloseEvent* evenement) {
    // `ferme` makes FormClose run once even if a second close event arrives. The event is always
    // accepted, which is why the save question offers only Yes/No.
    if (!ferme) {
        ferme = true;
        FormClose();
    }
    evenement->accept();
}

// Each failed file adds a line with its name and reason under one heading, in a single message.
void TFDebit::SignalerReglagesNonEcrits(const std::vector<EchecEcriture>& echecs) {
    if (echecs.empty())
        return;
    std::string texte(fixes::ReglagesNonEnregistres);
    for (const EchecEcriture& e : echecs)
        texte += "\n" + e.fichier + " : " + e.raison;
    Message(texte, IconeMessage::Exclamation);
}

void TFDebit::FormClose() {
    // A settings file that cannot be written is reported; the rest of the close goes on.
    SignalerReglagesNonEcrits(EcrireReglages(dossierReglages, reglages));
    SignalerEnregistrement(ouvert.EnregistrerSiModifie(
        QuestionEnregistrement(BoutonsMessage::OuiNon), DemandeFichierDebit()));
    plateforme.AideEnLigne.Fermer();
}

// ---------------------------------------------------------------- views

int32_t TFDebit::NombreElements() const {
    return ouvert.NombreElements(vue.VueCourante);
}

// Nothing to count, no sheet cut or no job: the counter is empty.
void TFDebit::AfficherCompteur() {
    const int32_t n = NombreElements();
    if (n == 0) {
        EdtQuantieme->clear();
        return;
    }
    // Shows "item\count" with the item counted from 1: index 2 of 5 reads "3\5".
    EdtQuantieme->setText(QStringLiteral("%1\\%2").arg(vue.IndexCourant + 1).arg(n));
}

void TFDebit::ActiverNavigation(bool premierPrecedent, bool suivantDernier) {
    BtnPremier->setEnabled(premierPrecedent);
    BtnPrecedant->setEnabled(premierPrecedent);
    BtnSuivant->setEnabled(suivantDernier);
    BtnDernier->setEnabled(suivantDernier);
}

void TFDebit::ChoisirVue(Vue vueCourante) {
    vue.VueCourante = vueCourante;
    // With more than one item all five are enabled, the first item being shown or not.
    const bool plusieurs = NombreElements() > 1;
    ActiverNavigation(plusieurs, plusieurs);
    EdtQuantieme->setEnabled(plusieurs);
    vue.IndexCourant = 0;
    AfficherCompteur();
    // Only sheets and pieces zoom. Activer also fits the view, so a view change never keeps an
    // enlargement.
    loupe->Activer(vueCourante == VuePanneaux || vueCourante == VuePieces);
}

void TFDebit::SBtnPanneauxClick() {
    SBtnPanneaux->setChecked(true);
    ChoisirVue(VuePanneaux);
}

void TFDebit::SBtnPiecesClick() {
    SBtnPieces->setChecked(true);
    ChoisirVue(VuePieces);
}

void TFDebit::SBtnFicheClick() {
    SBtnFiche->setChecked(true);
    ChoisirVue(VueFiche);
}

void TFDebit::BtnPremierClick() {
    vue.IndexCourant = 0;
    AfficherCompteur();
    // Going to the first item turns first/previous off and next/last on.
    ActiverNavigation(false, true);
    loupe->Ajuster(); // another item is shown whole
}

void TFDebit::BtnPrecedentClick() {
    if (vue.IndexCourant <= 0)
        return;
    --vue.IndexCourant;
    AfficherCompteur();
    if (vue.IndexCourant == 0) {
        BtnPremier->setEnabled(false);
        BtnPrecedant->setEnabled(false);
    }
    // Stepping back from the last item turns next and last on again.
    if (vue.IndexCourant < NombreElements() - 1) {
        BtnSuivant->setEnabled(true);
        BtnDernier->setEnabled(true);
    }
    loupe->Ajuster(); // another item is shown whole
}

void TFDebit::BtnSuivantClick() {
    // Already at the last item: nothing changes.
    if (vue.IndexCourant >= NombreElements() - 1)
        return;
    ++vue.IndexCourant;
    AfficherCompteur();
    const bool dernier = vue.IndexCourant == NombreElements() - 1;
    ActiverNavigation(true, !dernier);
    loupe->Ajuster(); // another item is shown whole
}

void TFDebit::BtnDernierClick() {
    vue.IndexCourant = NombreElements() - 1;
    AfficherCompteur();
    ActiverNavigation(true, false);
    loupe->Ajuster(); // another item is shown whole
}

void TFDebit::CalculerEchelles() {
    // Both scales come from the drawing area (vue.A high, vue.B wide, in tenths), the header
    // height and the items to draw. FormPaint skips a view whose scale is empty.
    vue.EchellePanneaux =
        CalculerEchelle(vue.A, vue.B, vue.EntetePanneaux, PanneauxDecoupes(debit.Panneaux));
    vue.EchellePieces = CalculerEchelle(vue.A, vue.B, vue.EntetePieces, debit.PiecesSaisies);
}

void TFDebit::FormResize() {
    Panel1->setGeometry(0, 0, zone->width(), HauteurBarre);

    // Sizes are measured in tenths with font size 5, the settings the plans are drawn with in
    // FormPaint. The canvas goes back to pixels before the page line count is computed.
    CanevasMesure mesure(*zone);
    Canvas& c = mesure.Canevas();
    c.TaillePolice(5);
    c.ModeDixiemes();
    const int32_t h = c.HauteurTexte();
    // The absolute value is taken because the tenths conversion can yield a negative height. The
    // drawing origin is placed 20 tenths in from the left edge and from the far end of the height
    // (-vue.A + 20).
    const int32_t barre = std::abs(c.EnDixiemes(HauteurBarre));
    vue.A = std::abs(c.EnDixiemes(zone->height()));
    vue.B = c.EnDixiemes(zone->width());
    vue.EntetePanneaux = EnteteFenetrePanneaux(barre, h);
    vue.EntetePieces = EnteteFenetrePieces(barre, h);
    vue.OrigineDessin = {20, -vue.A + 20};
    c.ModePixels();
    CalculerEchelles();

    // Lines per page = (zone height - bar + 1) / (text height + 4) in pixels. For example, a
    // 375-pixel zone with 16-pixel text gives 345 / 20 = 17 lines.
    vue.LignesParPage = std::abs(zone->height() - HauteurBarre + 1) / (c.HauteurTexte() + 4);
    ouvert.Paginer(vue.LignesParPage);
    // Pagination may change the page count, so the sheet view is chosen again to reset its index,
    // counter and buttons.
    if (ouvert.Etat().DebitCharge && vue.VueCourante == VueFiche)
        SBtnFicheClick();
    // The zoom works on the area below the tool bar only.
    loupe->Zone({0, HauteurBarre, zone->width(), zone->height() - HauteurBarre});
}

void TFDebit::FormPaint() {
    if (!ouvert.Etat().DebitCharge)
        return;
    QPainter painter(zone);
    painter.setFont(zone->font());
    const Zoom& zoom = loupe->Etat();
    // The painter's origin and scale follow the zoom. Every view drawn below goes through them.
    CanevasQt c(painter, {zoom.Translation().x, zoom.Translation().y});
    c.Agrandir(zoom.Facteur(), zoom.FacteurTexte());
    c.CouleurCrayon(Noir);
    const ReglagesDessin r = ouvert.Dessin();
    const TextesJob textesJob{reglages.Essences, debit.Designations, debit.References};
    const auto index = static_cast<std::size_t>(vue.IndexCourant);
    // Plans draw in tenths with font size 5. The font size in use before is restored afterwards.
    const auto dessinerPlan = [&](const std::optional<float>& echelle, Vue vuePlan,
                                  const auto& dessiner) {
        if (!echelle)
            return;
        const int32_t taille = c.TaillePolice();
        c.TaillePolice(5);
        c.ModeDixiemes();
        dessiner(Plan{c, vue.OrigineDessin, *echelle, CodeDessin(vuePlan, debit.TypeDebit),
                      textesJob, r});
        c.ModePixels();
        c.TaillePolice(taille);
    };
    switch (vue.VueCourante) {
    case VuePanneaux:
        // Each view checks the index against its own item count before drawing; when it is out of
        // range nothing is drawn.
        if (const auto decoupes = PanneauxDecoupes(debit.Panneaux); index < decoupes.size())
            dessinerPlan(vue.EchellePanneaux, VuePanneaux, [&](const Plan& plan) {
                const Panneau_p& feuille = *decoupes[index];
                DessinerPanneau(plan, feuille);
                if (reglages.AfficherCoupes)
                    DessinerCoupes(plan, OrdreDesCoupes(feuille, debit.TraitScie));
            });
        break;
    case VuePieces:
        if (index < debit.PiecesSaisies.size()) {
            const TPiece& piece = debit.PiecesSaisies[index];
            // A piece with no reference is labelled with an empty string.
            const std::string* reference = Entree(debit.References, piece.Numero);
            dessinerPlan(vue.EchellePieces, VuePieces, [&](const Plan& plan) {
                DessinerCadre(plan, piece, reference ? *reference : std::string());
            });
        }
        break;
    case VueFiche:
        if (index < debit.Pages.size()) {
            c.TaillePolice(5);
            c.Gras(true);
            const MiseEnPageFiche mise{zone->width(),
                                       zone->height(),
                                       HauteurBarre + 1,
                                       c.HauteurTexte(),
                                       c.LargeurMoyenne(),
                                       r.Mots.Designation,
                                       false};
            DessinerPageFiche(c, mise, debit.Pages[index], debit, reglages.Essences, r);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- other commands

void TFDebit::OuvrirPageWeb(const std::string& adresse) {
    if (!plateforme.Web.Ouvrir(adresse))
        Message(textes.Text(IdTexte::NavigateurIntrouvable), IconeMessage::Exclamation);
}

bool TFDebit::ImprimerLaVue(Imprimante& imprimante, Vue aImprimer, Commande commande) {
    // Printed pages carry the job's shown name and today's date.
    const Provenance provenance{ouvert.Etat().NomAffiche, DateDuJour()};
    return ImprimerVue(imprimante, aImprimer, debit, reglages.Essences, ouvert.Dessin(), commande,
                       provenance, reserveImpression);
}

void TFDebit::ImprimerAvecDialogue(Vue aImprimer) {
    if (aImprimer == AucuneVue)
        return;
    // High-resolution output, one copy by default. Cancelling the print dialog prints nothing.
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setCopyCount(1);
    if (!plateforme.Impression.Afficher(imprimante))
        return;
    ImprimerSur(imprimante, plateforme, textes, [this, aImprimer](Imprimante& sortie) {
        return ImprimerLaVue(sortie, aImprimer, Commande::Menu);
    });
}

void TFDebit::ImprimerClick() {
    ImprimerAvecDialogue(vue.VueCourante);
}

void TFDebit::FicheAtelierClick() {
    ImprimerAvecDialogue(VueAtelier);
}

void TFDebit::EtiquettesClick() {
    ImprimerAvecDialogue(VueEtiquettes);
}

void TFDebit::FormatEtiquettesClick(FormatEtiquettes format) {
    // The format is stored in the settings and marked as changed.
    reglages.Etiquettes = format;
    reglages.Marques.Etiquettes = true;
}

void TFDebit::BtnImpressionClick() {
    // The tool bar button prints the current view at once, without a print dialog.
    if (vue.VueCourante == AucuneVue)
        return;
    ImprimerDirectement(plateforme, textes, [this](Imprimante& sortie) {
        return ImprimerLaVue(sortie, vue.VueCourante, Commande::BarreOutils);
    });
}

void TFDebit::ApercuAvantImpression(Vue aApercevoir) {
    if (aApercevoir == AucuneVue)
        return;
    ApercevoirImpression(plateforme, textes, [this, aApercevoir](Imprimante& sortie) {
        return ImprimerLaVue(sortie, aApercevoir, Commande::Menu);
    });
}

void TFDebit::UnitesClick() {
    // The dialog starts from the job's unit. Its choice is copied back after it closes, and
    // `Change` marks whether the unit changed. The four entry dialogs then relabel their fields in
    // that unit.
    selUnite->Unite = reglages.UniteJob;
    PlacerDialogue(*selUnite, *this, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*selUnite);
    reglages.UniteJob = selUnite->Unite;
    reglages.Marques.Unite = selUnite->Change;
    selPieces->LibellesUnite(reglages.UniteJob);
    selPanneaux->LibellesUnite(reglages.UniteJob);
    selMarge->LibellesUnite(reglages.UniteJob);
    selMargesMultiples->LibellesUnite(reglages.UniteJob);
    zone->update();
}

void TFDebit::AffichageClick() {
    OptionsProgramme& o = reglages.Options;
    // The dialog is filled from the options and its values are written back once it closes; the
    // recap is then recomputed with the new display unit.
    affichage->Preparer(o.ModeAffichage, o.UniteRecap);
    PlacerDialogue(*affichage, *this, Placement::HautFenetre);
    plateforme.Modal.Executer(*affichage);
    o.ModeAffichage = affichage->ModeAffichage;
    o.UniteRecap = affichage->UniteRecap;
    reglages.Marques.Options = true;
    ouvert.RecalculerRecapitulatif();
    zone->update();
}

// The screen only: the printed sheet view stays as it was, the workshop sheet
// carries the numbered cuts on paper.
void TFDebit::AfficherOrdreCoupesClick(bool coche) {
    // Only the setting changes; FormPaint reads it on the next repaint.
    reglages.AfficherCoupes = coche;
    reglages.Marques.Coupes = true;
    zone->update();
}

void TFDebit::AproposdeDebitClick() {
    PlacerDialogue(*apropos, *this, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*apropos);
}

void TFDebit::RecapClick() {
    // The recap shows the job's measured lengths and the sheets left unused.
    caractPanneaux->Afficher(debit.Metrages, PanneauxInutilises(debit.Panneaux), ouvert.Dessin());
    PlacerDialogue(*caractPanneaux, *this, Placement::SousHautFenetre);
    plateforme.Modal.Executer(*caractPanneaux);
}

} // namespace tavelune
