// The fields of the binary files, little-endian: 32-bit integers and floats, single
// bytes, zero padding, and texts in Windows-1252 within a fixed width, ended by NUL.
// A record lists its fields once, in a function template that both codecs visit:
//     void Champs(auto& codec, Est<Record> auto& r) { codec.Entier(r.a); codec.Octet(r.b); }
// reads r with a LectureOctets and writes it with an EcritureOctets.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tavelune {

// A record, const (to write) or not (to read).
template <class T, class Record>
concept Est = std::same_as<std::remove_const_t<T>, Record>;

// An enumeration stored as a 32-bit integer; it keeps any value a file gives.
template <class T>
concept Enumeration32 = std::is_enum_v<T> && std::same_as<std::underlying_type_t<T>, int32_t>;

// Sequential reads. Every read checks the bytes left: one that finds too few fails,
// leaves its target alone and ends the reading, so every later read fails as well.
class LectureOctets {
public:
    // Reads from position on; a position beyond the end leaves nothing to read.
    explicit LectureOctets(std::string_view octets, std::size_t position = 0);

    bool Entier(int32_t& v);
    template <Enumeration32 E> bool Entier(E& v) {
        int32_t n = 0;
        if (!Entier(n))
            return false;
        v = static_cast<E>(n);
        return true;
    }
    bool Reel(float& v);
    bool Octet(uint8_t& v);
    // A field of largeur bytes (at least 1), see TexteDuChamp.
    bool Texte(std::string& v, std::size_t largeur);
    // Skips padding.
    bool Vide(std::size_t n);

    // No read has failed so far.
    bool Complete() const { return complete_; }
    std::size_t Restants() const { return octets_.size() - position_; }

private:
    const char* Prendre(std::size_t n);

    std::string_view octets_;
    std::size_t position_;
    bool complete_ = true;
};

// Appends the fields to a text of bytes.
class EcritureOctets {
public:
    void Entier(int32_t v);
    template <Enumeration32 E> void Entier(E v) { Entier(static_cast<int32_t>(v)); }
    void Reel(float v);
    void Octet(uint8_t v);
    // The text in Windows-1252 (a character it lacks becomes '?'), cut to leave room
    // for its NUL in largeur bytes (at least 1), then zeros up to largeur.
    void Texte(std::string_view utf8, std::size_t largeur);
    // n zero bytes.
    void Vide(std::size_t n);

    std::string Octets() && { return std::move(octets_); }

private:
    std::string octets_;
};

// The text of a field up to its NUL, from Windows-1252. A field without its NUL gives
// what the writer keeps of it, so that what was read is written back as it was read.
std::string TexteDuChamp(std::string_view champ, std::size_t largeur);

} // namespace tavelune
