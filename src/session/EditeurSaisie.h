// What the sheet and piece editors share: the verdict of a check, the frame
// both start from, the cursor over the list, the values of the shown entry as
// edited, and which of them are still to be written into the list.
#pragma once

#include "model/Modele.h"
#include "model/Reglages.h"
#include "strings/TableTextes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tavelune {

// Thickest sheet or piece, in millimetres.
inline constexpr float EpaisseurMaxi = 150.0f;
// The thickness of a new sheet, and of every sheet of a simple job.
inline constexpr int32_t EpaisseurParDefaut = 10;

// Whole millimetres of a value in millimetres (truncated).
int32_t Millimetres(double valeur);
// Whole millimetres of a typed value as the entry keeps it: held in single
// precision, then truncated (10 inches make 254 mm there, not 253).
int32_t MillimetresGardes(double valeur);

// A refused number's text, a line break and the reminder of the decimal separator.
std::string AvecRappelSeparateur(const Textes& textes, IdTexte id);

// The outcome of a check or a step: done, or refused with the text shown to
// the user (none when it is refused silently).
struct Verdict {
    // The box a refused side came from, emptied by the dialog.
    enum class Cote { Aucune, Longueur, Largeur };

    bool Accepte = true;
    std::string Texte;
    Cote AVider = Cote::Aucune;

    static Verdict Oui() { return {}; }
    static Verdict Non(std::string texte = {}, Cote aVider = Cote::Aucune) {
        return {false, std::move(texte), aVider};
    }
    explicit operator bool() const { return Accepte; }
};

// What an entry starts from besides its list.
struct CadreSaisie {
    int32_t TypeDebit = DebitSimple;
    OptionsProgramme Options; // maximum and default sizes, pattern directions
    bool ModeModification = false;
    Marges MargesJob;
};

// What follows a delete: nothing (no entry was shown), the move back to the
// previous entry, or a fresh start at the first one.
enum class ApresSuppression { Rien, Precedent, Recommencer };

// The fields of an entry, as marks of the edits still to write.
enum ChampSaisi : unsigned {
    ChampLongueur = 1u << 0,
    ChampLargeur = 1u << 1,
    ChampNb = 1u << 2,
    ChampSens = 1u << 3,
    ChampEpaisseur = 1u << 4,
    ChampEssence = 1u << 5,
    ChampDesignation = 1u << 6,
    ChampReference = 1u << 7,
};

// The shown entry as edited, in whole millimetres.
struct ValeursSaisies {
    int32_t Longueur = 0;
    int32_t Largeur = 0;
    int32_t Epaisseur = 0;
    int32_t Nb = 1;
    int32_t Sens = Horizontal;
    int32_t Essence = 0;
    std::string Designation;
    std::string Reference;
};

// The base of both editors: the cursor over the list, the shown entry's
// values as edited and the marks of those to write.
class EditeurSaisie {
public:
    virtual ~EditeurSaisie() = default;

    int32_t Index() const { return index_; }
    int32_t Dernier() const { return static_cast<int32_t>(Taille()) - 1; }
    bool Affichee() const { return index_ >= 0 && index_ <= Dernier(); }
    const ValeursSaisies& Courantes() const { return courantes_; }
    bool Complexe() const { return cadre_.TypeDebit == DebitComplexe; }
    // The field was accepted and waits to be written into the list: the one
    // notion of an edit that differs from the stored entry.
    bool Modifie(ChampSaisi champ) const { return (modifies_ & champ) != 0; }
    bool AucuneModification() const { return modifies_ == 0; }

    // Moving back from the new last entry untouched since Nouveau asks first
    // whether to keep it.
    bool QuestionAvantPrecedent() const {
        return index_ > 0 && AucuneModification() && index_ == Dernier() && neuve_;
    }

    // A size picked from the dimension list: both sides, and in a complex job
    // the thickness.
    void ChoisirDimensions(const DIMENSIONS& dimensions);
    // The count: zero or not a number is refused.
    virtual Verdict ChoisirNombre(std::optional<int32_t> nombre) = 0;
    // Removes the shown entry; what the dialog does next.
    virtual ApresSuppression Supprimer() = 0;
    // Checks and writes the shown entry a last time.
    virtual Verdict Terminer() = 0;

protected:
    EditeurSaisie(const Textes& textes, const OptionsProgramme& noms);

    virtual std::size_t Taille() const = 0;

    void Marquer(unsigned champs) { modifies_ |= champs; }
    void Oublier(unsigned champs) { modifies_ &= ~champs; }
    // Restarts at the first entry with nothing to write.
    void Remettre();
    // A count refused (zero or not a number), with its message.
    Verdict ControlerNombre(std::optional<int32_t> nombre) const;

    Textes textes;
    std::string pieceMinuscule;    // piece designation, singular, lower case
    std::string piecesMinuscule;   // plural
    std::string panneauMinuscule;  // sheet designation, singular, lower case
    std::string panneauxMinuscule; // plural

    CadreSaisie cadre_;
    int32_t index_ = 0;
    ValeursSaisies courantes_;
    unsigned modifies_ = 0;
    // The sides whose box a refusal at writing emptied: the entry is not
    // written again until they are typed, so that no side the user no longer
    // sees is stored.
    unsigned vides_ = 0;
    // The shown entry is the one Nouveau added, not touched since (each
    // editor says which edits touch it).
    bool neuve_ = false;
};

} // namespace tavelune
