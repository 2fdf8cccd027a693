/*
 * Gathers the words and display settings the drawings use. MotsDessin reads most of its words from
 * the string table, and four summary prefixes come from fixed texts. ReglagesPourDessin builds on
 * it by replacing the four sheet and piece names with the options' designations and copying the
 * unit, display mode, label format and separator. TexteLongueur and NomSensMinuscule format values
 * using those settings. NomDebit is not filled here, so it stays empty until a caller sets it.
 */
#include "view/Reglages.h"

#include "strings/Nombres.h"
#include "strings/Texte.h"
#include "strings/TextesFixes.h"

namespace tavelune {

MotsDessin::MotsDessin(const Textes& textes)
    : NomPanneau(textes.Text(IdTexte::PlaqueDeVerre)), NomPiece(textes.Text(IdTexte::UnVitrage)),
      NomPanneaux(textes.Text(IdTexte::PlaquesDeVerre)), NomPieces(textes.Text(IdTexte::Vitrages)),
      Vitrage(textes.Text(IdTexte::Vitrage)), Epaisseur(textes.Text(IdTexte::Epaisseur)),
      Nombre(textes.Text(IdTexte::Nombre)), SensMotifs(textes.Text(IdTexte::SensDesMotifs)),
      NonSpecifie(textes.Text(IdTexte::NonSpecifie)), Sens{textes.Text(IdTexte::Horizontal),
                                                           textes.Text(IdTexte::Vertical),
                                                           textes.Text(IdTexte::Indifferent)},
      Echelle(textes.Text(IdTexte::Echelle)), Reference(textes.Text(IdTexte::Reference)),
      Designation(textes.Text(IdTexte::Designation)), Longueur(textes.Text(IdTexte::Longueur)),
      Largeur(textes.Text(IdTexte::Largeur)), TitreRecapitulatif(fixes::TitreRecapitulatif),
      PrefixeNombre(fixes::PrefixeNombre), PrefixeSurface(fixes::PrefixeSurfaceTotale),
      PrefixeLineaire(fixes::PrefixeLineaire), PrefixeChutes(fixes::PrefixeSurfaceChutes),
      PrefixeTaux(textes.Text(IdTexte::TauxDeChutes)),
      SansDecoupe(textes.Text(IdTexte::SansDecoupe)),
      EtiquettePlaque(textes.Text(IdTexte::EtiquettePlaque)),
      EtiquetteCoupe(textes.Text(IdTexte::EtiquetteCoupe)),
      EtiquetteEpaisseur(textes.Text(IdTexte::EtiquetteEpaisseur)),
      FicheAtelier(textes.Text(IdTexte::FicheAtelier)),
      NumeroCoupe(textes.Text(IdTexte::NumeroCoupe)),
      NiveauCoupe(textes.Text(IdTexte::NiveauCoupe)), SensCoupe(textes.Text(IdTexte::SensCoupe)),
      PositionCoupe(textes.Text(IdTexte::PositionCoupe)),
      SensDesCoupes{textes.Text(IdTexte::CoupeVerticale), textes.Text(IdTexte::CoupeHorizontale)},
      Page(textes.Text(IdTexte::MotPage)), PlaqueNumero(textes.Text(IdTexte::PlaqueNumero)),
      PlaquesNumeros(textes.Text(IdTexte::PlaquesNumeros)),
      ChuteNumero(textes.Text(IdTexte::ChuteNumeroMinuscule)) {}

// An id of 0 means a new sheet and gives an empty string. Id 7 gives " (" followed by ChuteNumero,
// then "7)".
std::string MotsDessin::MarqueChute(int64_t idChute) const {
    return idChute != 0 ? " (" + ChuteNumero + std::to_string(idChute) + ")" : std::string();
}

ReglagesDessin ReglagesPourDessin(const Reglages& reglages, const Textes& textes, char separateur) {
    const OptionsProgramme& o = reglages.Options;
    ReglagesDessin r;
    r.Mots = MotsDessin(textes);
    // These overwrite the table's default names, so a caller that builds MotsDessin directly keeps
    // the defaults.
    r.Mots.NomPanneau = o.DesignationPanneau;
    r.Mots.NomPiece = o.DesignationPiece;
    r.Mots.NomPanneaux = o.DesignationPanneaux;
    r.Mots.NomPieces = o.DesignationPieces;
    r.ModeAffichage = o.ModeAffichage;
    r.UniteRecap = o.UniteRecap;
    r.UniteJob = reglages.UniteJob;
    r.Separateur = separateur;
    r.Etiquettes = reglages.Etiquettes;
    return r;
}

// Converts by the job unit's factor. With factor 10, 1250 mm becomes 125, shown with the decimal
// count DecimalesLongueur gives for that factor.
std::string TexteLongueur(const ReglagesDessin& reglages, int64_t millimetres) {
    const auto facteur = static_cast<double>(reglages.UniteJob.Facteur);
    return TexteCote(static_cast<double>(millimetres) / facteur, reglages.Separateur,
                     DecimalesLongueur(facteur));
}

std::string NomSensMinuscule(const MotsDessin& mots, int32_t sens) {
    // Only codes 0 to 2 index the three direction words. Any other code, negative included, gets
    // the "not specified" word as stored, without lower-casing.
    if (sens < 0 || sens >= static_cast<int32_t>(mots.Sens.size()))
        return mots.NonSpecifie;
    return Minuscules(mots.Sens[static_cast<std::size_t>(sens)]);
}

} // namespace tavelune
