/*
 * Reads and writes the fixed binary fields, little-endian. A reader walks a byte view through
 * Prendre, which hands out a span or ends the reading for good. A writer appends to its own
 * string, and both sides treat text fields alike so that a read field writes back the same.
 */
#include "documents/Codec.h"

#include "strings/Texte.h"

#include <algorithm>
#include <bit>

namespace tavelune {

LectureOctets::LectureOctets(std::string_view octets, std::size_t position)
    : octets_(octets), position_(std::min(position, octets.size())),
      complete_(position <= octets.size()) {}

const char* LectureOctets::Prendre(std::size_t n) {
    if (!complete_ || Restants() < n) {
        complete_ = false;
        // Moving to the end makes Restants zero after any failure.
        position_ = octets_.size();
        return nullptr;
    }
    const char* debut = octets_.data() + position_;
    position_ += n;
    return debut;
}

bool LectureOctets::Entier(int32_t& v) {
    const char* o = Prendre(4);
    if (!o)
        return false;
    uint32_t u = 0;
    // Builds the value from the last byte down; bytes 01 00 00 00 give 1.
    for (int i = 3; i >= 0; --i)
        u = (u << 8) | static_cast<unsigned char>(o[i]);
    v = static_cast<int32_t>(u);
    return true;
}

bool LectureOctets::Reel(float& v) {
    int32_t bits = 0;
    if (!Entier(bits))
        return false;
    v = std::bit_cast<float>(bits);
    return true;
}

bool LectureOctets::Octet(uint8_t& v) {
    const char* o = Prendre(1);
    if (!o)
        return false;
    v = static_cast<uint8_t>(*o);
    return true;
}

bool LectureOctets::Texte(std::string& v, std::size_t largeur) {
    const char* o = Prendre(largeur);
    if (!o)
        return false;
    v = TexteDuChamp({o, largeur}, largeur);
    return true;
}

bool LectureOctets::Vide(std::size_t n) {
    return Prendre(n) != nullptr;
}

void EcritureOctets::Entier(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int decalage = 0; decalage < 32; decalage += 8)
        octets_ += static_cast<char>((u >> decalage) & 0xFF);
}

void EcritureOctets::Reel(float v) {
    Entier(std::bit_cast<int32_t>(v));
}

void EcritureOctets::Octet(uint8_t v) {
    octets_ += static_cast<char>(v);
}

void EcritureOctets::Texte(std::string_view utf8, std::size_t largeur) {
    // Keeps at most largeur - 1 bytes, so at least one zero follows: "abc" in 8 bytes is written
    // as 3 bytes and 5 zeros.
    const std::string code = VersCp1252(utf8).substr(0, largeur - 1);
    octets_ += code;
    Vide(largeur - code.size());
}

void EcritureOctets::Vide(std::size_t n) {
    octets_.append(n, '\0');
}

std::string TexteDuChamp(std::string_view champ, std::size_t largeur) {
    // With no NUL, find gives npos and the cut falls at largeur - 1: a 4-byte field "abcd" reads
    // as "abc", as the writer would have kept it.
    return DepuisCp1252(champ.substr(0, std::min(champ.find('\0'), largeur - 1)));
}

} // namespace tavelune
