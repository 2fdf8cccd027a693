/*
 * Turns texts into JSON strings and writes compact JSON to a stream, with the writer deciding
 * where commas go. Every value call (number, real, boolean, text, opening a container, a key)
 * first goes through AvantValeur. Right after a key it writes nothing, because the value follows
 * the colon. Otherwise it writes a comma before each value but the first of the innermost open
 * container. Ouvrir pushes an "empty" flag for the new container and Fermer pops it. Keys and
 * values are not checked to alternate: the caller must keep that order.
 */
#include "cli/Json.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tavelune {

namespace {

void AjouterEchappe(std::string& s, unsigned char c) {
    switch (c) {
    case '"':
        s += "\\\"";
        return;
    case '\\':
        s += "\\\\";
        return;
    case '\b':
        s += "\\b";
        return;
    case '\f':
        s += "\\f";
        return;
    case '\n':
        s += "\\n";
        return;
    case '\r':
        s += "\\r";
        return;
    case '\t':
        s += "\\t";
        return;
    default:
        break;
    }
    if (c < 0x20) {
        constexpr std::array<char, 16> Hexa = {'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
        s += "\\u00";
        s += Hexa[c >> 4];
        s += Hexa[c & 0xF];
    } else {
        s += static_cast<char>(c);
    }
}

} // namespace

std::string ChaineJson(std::string_view utf8) {
    std::string s = "\"";
    for (char o : utf8)
        AjouterEchappe(s, static_cast<unsigned char>(o));
    s += '"';
    return s;
}

void EcrivainJson::AvantValeur() {
    if (apresCle_) {
        apresCle_ = false;
        return;
    }
    if (!vides_.empty()) {
        if (!vides_.back())
            flux_ << ',';
        vides_.back() = false;
    }
}

void EcrivainJson::Ouvrir(char c) {
    AvantValeur();
    flux_ << c;
    vides_.push_back(true);
}

// Closing is not a value of the container being closed, so no comma is written. The enclosing
// container's flag was already cleared when Ouvrir wrote the opening character.
void EcrivainJson::Fermer(char c) {
    vides_.pop_back();
    flux_ << c;
}

void EcrivainJson::Cle(std::string_view cle) {
    AvantValeur();
    flux_ << ChaineJson(cle) << ':';
    apresCle_ = true;
}

void EcrivainJson::Nombre(int64_t valeur) {
    AvantValeur();
    flux_ << valeur;
}

template <std::floating_point R> void EcrivainJson::EcrireReel(R valeur) {
    AvantValeur();
    std::array<char, 32> tampon{};
    // A NaN or infinite value is written as the integer 0, since JSON has no text for it. With no
    // format argument, to_chars writes the shortest text that reads back as the same value.
    const auto fin = std::isfinite(valeur)
                         ? std::to_chars(tampon.data(), tampon.data() + tampon.size(), valeur).ptr
                         : std::to_chars(tampon.data(), tampon.data() + tampon.size(), 0).ptr;
    flux_.write(tampon.data(), fin - tampon.data());
}

void EcrivainJson::Reel(float valeur) {
    EcrireReel(valeur);
}

void EcrivainJson::Reel(double valeur) {
    EcrireReel(valeur);
}

void EcrivainJson::Booleen(bool valeur) {
    AvantValeur();
    flux_ << (valeur ? "true" : "false");
}

void EcrivainJson::Texte(std::string_view utf8) {
    AvantValeur();
    flux_ << ChaineJson(utf8);
}

} // namespace tavelune
