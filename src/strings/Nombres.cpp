/*
 * Converts between lengths and their text in both directions, using a decimal separator the caller
 * passes in. TexteCote rounds through CoteArrondie, which relies on ArrondiLoinDeZero. LireReel
 * checks the whole shape of the text by hand, then hands a normalised copy to std::from_chars.
 * LireEntier lets from_chars read the text and then requires it to have used every character. Both
 * readers first strip blanks with SansBlancs.
 */
#include "strings/Nombres.h"

#include <charconv>
#include <cmath>

namespace tavelune {

namespace {

// Only spaces and tabs are stripped; any other whitespace, such as '\n', stays and makes both
// readers refuse the text.
std::string_view SansBlancs(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

// Returns the index just past the run of ASCII digits that starts at i, or i itself when there is
// none; callers compare the result with the start to learn whether any digit was read.
std::size_t Chiffres(std::string_view t, std::size_t i) {
    while (i < t.size() && EstChiffre(t[i]))
        ++i;
    return i;
}

// Nearest integer, halves away from zero, judged on the fraction itself.
double ArrondiLoinDeZero(double y) {
    if (y >= 0) {
        const double f = std::floor(y);
        // Comparing the fraction directly, rather than flooring y + 0.5, keeps values just under a
        // half from being pushed up by the addition: 2.5 gives 3, -2.5 gives -3, 2.4 gives 2.
        return y - f >= 0.5 ? f + 1 : f;
    }
    const double c = std::ceil(y);
    return y - c <= -0.5 ? c - 1 : c;
}

} // namespace

double CoteArrondie(double x, int decimales) {
    if (!std::isfinite(x))
        return 0;
    // With 2 decimals the scale is 100: 0.125 becomes 12.5, which rounds to 13 and comes back as
    // 0.13; -0.125 gives -0.13.
    const double echelle = std::pow(10.0, decimales);
    const double unites = ArrondiLoinDeZero(x * echelle);
    // No negative zero: a length rounded away shows "0", never "-0".
    return unites == 0 ? 0.0 : unites / echelle;
}

std::string TexteCote(double x, char separateur, int decimales) {
    const double arrondi = CoteArrondie(x, decimales);
    if (arrondi == 0)
        return "0";
    char tampon[64];
    // General format at precision 15 drops trailing zeros and hides the binary residue left by the
    // division, so 0.13 prints as "0.13"; very large or very small values switch to exponent form,
    // which the loop below shows with a capital E.
    const auto r =
        std::to_chars(tampon, tampon + sizeof tampon, arrondi, std::chars_format::general, 15);
    std::string s(tampon, r.ptr);
    for (char& c : s)
        if (c == '.')
            c = separateur;
        else if (c == 'e')
            c = 'E';
    return s;
}

int DecimalesLongueur(double facteur) {
    return facteur == 1000 ? 3 : 2;
}

std::optional<double> LireReel(std::string_view texte, char separateur) {
    const std::string_view t = SansBlancs(texte);
    std::size_t i = 0;
    // A sign may come first, then digits before and/or after the separator, with at least one
    // digit somewhere: "5", ",5" and "5," pass, while "," or "-" alone are refused.
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    const std::size_t debutEntier = i;
    i = Chiffres(t, i);
    bool chiffres = i > debutEntier;
    if (i < t.size() && t[i] == separateur) {
        const std::size_t debutFraction = ++i;
        i = Chiffres(t, i);
        chiffres = chiffres || i > debutFraction;
    }
    if (!chiffres)
        return std::nullopt;
    // An exponent marker needs at least one digit after its optional sign, so "1e" and "1e+" are
    // refused.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const std::size_t debutExposant = i;
        i = Chiffres(t, i);
        if (i == debutExposant)
            return std::nullopt;
    }
    // Any character left over rejects the text, for example a '.' when the separator is ','.
    if (i != t.size())
        return std::nullopt;
    // std::from_chars does not accept a leading '+', so it is dropped here, and the separator
    // becomes '.', the only decimal point from_chars reads; t cannot be empty at this point
    // because a digit was found.
    std::string normalise(t[0] == '+' ? t.substr(1) : t);
    for (char& c : normalise)
        if (c == separateur)
            c = '.';
    double valeur = 0;
    const auto r = std::from_chars(normalise.data(), normalise.data() + normalise.size(), valeur);
    // A value beyond the range of double, such as "1e999", makes from_chars report
    // result_out_of_range and is refused.
    if (r.ec != std::errc() || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<int32_t> LireEntier(std::string_view texte) {
    std::string_view t = SansBlancs(texte);
    // Only '+' is removed here, because from_chars reads a leading '-' itself for a signed type.
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    int32_t valeur = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), valeur);
    // Refuses empty text, a value outside int32_t, and trailing characters, as in "12a", where
    // from_chars stops before the end.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size())
        return std::nullopt;
    return valeur;
}

} // namespace tavelune
