/*
 * Converts text between in-memory UTF-8 and one-byte Windows-1252, and counts, truncates and
 * lower-cases UTF-8 by character. LireCaractere is the one decoder every UTF-8 routine walks with,
 * and it always moves at least one byte, so each loop ends and a malformed byte counts as one
 * character. Encoding goes through AjouterUtf8. The code page mapping looks up bytes 0x80–0x9F in
 * the 32-entry table, and every other byte is its own code point. The letter names of references
 * and pieces are built here too.
 */
#include "strings/Texte.h"

#include <array>
#include <cstdint>

namespace tavelune {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> Cp1252Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Marks a malformed sequence; it lies above 0x10FFFF, so no decoded character can equal it.
constexpr char32_t Invalide = 0xFFFFFFFF;

char32_t CaractereDeOctet(unsigned char o) {
    if (o >= 0x80 && o <= 0x9F)
        return Cp1252Haut[o - 0x80];
    return o;
}

// Inverse of CaractereDeOctet, or -1 when the character has no byte; code points 0x80–0x9F are
// searched in the table too, so U+0081 comes back as 0x81.
int OctetDeCaractere(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (std::size_t i = 0; i < Cp1252Haut.size(); ++i)
        if (Cp1252Haut[i] == c)
            return static_cast<int>(0x80 + i);
    return -1;
}

// Expects a code point up to 0x10FFFF; e.g. U+00E9 takes the two-byte branch and gives 0xC3 0xA9.
void AjouterUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one character at i and moves i past it; a malformed sequence yields
// Invalide and moves one byte.
char32_t LireCaractere(std::string_view s, std::size_t& i) {
    const auto o = static_cast<unsigned char>(s[i]);
    int suite = 0;
    char32_t c = 0;
    if (o < 0x80) {
        ++i;
        return o;
    } else if ((o & 0xE0) == 0xC0) {
        suite = 1;
        c = o & 0x1F;
    } else if ((o & 0xF0) == 0xE0) {
        suite = 2;
        c = o & 0x0F;
    } else if ((o & 0xF8) == 0xF0) {
        suite = 3;
        c = o & 0x07;
    } else {
        ++i;
        return Invalide;
    }
    // Every continuation byte must lie before the end; a lead byte cut off by the end of the text
    // counts as one malformed byte.
    if (i + suite >= s.size()) {
        ++i;
        return Invalide;
    }
    for (int k = 1; k <= suite; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return Invalide;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below the two-byte floor of 0x80), values past
    // U+10FFFF and surrogates; only one byte is skipped, so decoding resumes at the next byte.
    constexpr char32_t Minimum[] = {0, 0x80, 0x800, 0x10000};
    if (c < Minimum[suite] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return Invalide;
    }
    i += suite + 1;
    return c;
}

char32_t Minuscule(char32_t c) {
    // Capitals U+00C0–U+00DE sit 32 below their small letters, except U+00D7, which is not a
    // letter; e.g. U+00C9 becomes U+00E9.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    switch (c) {
    case 0x160:
        return 0x161;
    case 0x152:
        return 0x153;
    case 0x17D:
        return 0x17E;
    case 0x178:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

std::string DepuisCp1252(std::string_view octets) {
    std::string s;
    s.reserve(octets.size());
    for (char o : octets)
        AjouterUtf8(s, CaractereDeOctet(static_cast<unsigned char>(o)));
    return s;
}

// Each malformed byte and each character with no byte gives one '?', so the output has one byte
// per character read.
std::string VersCp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = LireCaractere(utf8, i);
        const int o = c == Invalide ? -1 : OctetDeCaractere(c);
        s += o < 0 ? '?' : static_cast<char>(o);
    }
    return s;
}

bool EstUtf8Valide(std::string_view octets) {
    for (std::size_t i = 0; i < octets.size();)
        if (LireCaractere(octets, i) == Invalide)
            return false;
    return true;
}

std::size_t NombreCaracteres(std::string_view utf8) {
    std::size_t n = 0;
    // A malformed byte counts as one character, as VersCp1252 turns it into one byte.
    for (std::size_t i = 0; i < utf8.size(); ++n)
        LireCaractere(utf8, i);
    return n;
}

std::string PremiersCaracteres(std::string_view utf8, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < utf8.size(); ++k)
        LireCaractere(utf8, i);
    // Cuts only where the decoder stopped, so a multi-byte character is never split.
    return std::string(utf8.substr(0, i));
}

std::string Minuscules(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t debut = i;
        const char32_t c = LireCaractere(utf8, i);
        // A malformed byte is copied as it is, so the output keeps the input's invalid bytes.
        if (c == Invalide)
            s += utf8[debut];
        else
            AjouterUtf8(s, Minuscule(c));
    }
    return s;
}

std::string NomDeReference(int32_t rang) {
    if (rang < 0 || rang >= NombreNomsDeReference)
        return {};
    std::string nom;
    // Bijective base 26, built from the last letter: rang 27 gives n 28 and 'b', then n 1 and 'a',
    // so "ab".
    for (int32_t n = rang + 1; n > 0; n = (n - 1) / 26)
        nom.insert(nom.begin(), static_cast<char>('a' + (n - 1) % 26));
    return nom;
}

std::string LettresPiece(int32_t numero) {
    if (numero < 0 || numero >= 702)
        return {};
    if (numero < 26)
        return std::string(1, static_cast<char>('a' + numero));
    // E.g. 27 gives 'a' + 1 - 1 = 'a', then 'a' + 27 % 26 = 'b': "ab".
    return {static_cast<char>('a' + numero / 26 - 1), static_cast<char>('a' + numero % 26)};
}

} // namespace tavelune
