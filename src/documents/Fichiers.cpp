/*
 * Reads whole files into memory, and writes files through a temporary file in the target's folder
 * that is renamed over the target once it is full. EcrireFichier hands its bytes to
 * EcrireFichierPar. That function resolves a link, refuses folders and non-regular files, lets the
 * writer fill the temporary file, then renames it, removing it on any failure.
 */
#include "documents/Fichiers.h"

#include <fstream>
#include <random>
#include <system_error>

namespace tavelune {

namespace fs = std::filesystem;

ResultatLecture LireFichier(const fs::path& chemin, std::uintmax_t tailleMax) {
    std::error_code ec;
    // Checked first so that a folder gets its own reason instead of a failed open or read.
    if (fs::is_directory(chemin, ec))
        return {std::nullopt, "c'est un dossier"};
    std::ifstream flux(chemin, std::ios::binary);
    if (!flux)
        return {std::nullopt, "ouverture impossible"};
    const auto taille = fs::file_size(chemin, ec);
    if (ec)
        return {std::nullopt, "taille illisible"};
    if (taille > tailleMax)
        return {std::nullopt, "fichier trop grand"};
    // The buffer is sized only after the size has passed tailleMax.
    std::string octets(static_cast<std::size_t>(taille), '\0');
    flux.read(octets.data(), static_cast<std::streamsize>(octets.size()));
    // A shorter read, such as from a file that shrank after its size was taken, counts as a
    // failure rather than giving truncated content.
    if (flux.gcount() != static_cast<std::streamsize>(octets.size()))
        return {std::nullopt, "lecture interrompue"};
    return {std::move(octets), {}};
}

namespace {

fs::path CheminTemporaire(const fs::path& chemin) {
    std::random_device alea;
    // Example: job.deb becomes job.deb.tmp followed by a number below 1,000,000. It is placed in
    // the target's folder so the rename stays on one file system.
    const auto nom = chemin.filename().string() + ".tmp" + std::to_string(alea() % 1000000);
    return chemin.parent_path() / nom;
}

} // namespace

std::string EcrireFichierPar(const fs::path& lien, const EcrivainFichier& ecrire) {
    std::error_code ec;
    // Through a link, the file it names is replaced and the link kept.
    const bool estUnLien = fs::is_symlink(fs::symlink_status(lien, ec));
    const fs::path chemin = estUnLien ? fs::canonical(lien, ec) : lien;
    if (estUnLien && ec)
        return "lien vers un fichier absent";
    if (fs::is_directory(chemin, ec))
        return "la cible est un dossier";
    // A rename would put a file in place of a device or a pipe.
    if (fs::exists(chemin, ec) && !fs::is_regular_file(chemin, ec))
        return "la cible n'est pas un fichier ordinaire";
    const fs::path temporaire = CheminTemporaire(chemin);
    if (const std::string raison = ecrire(temporaire); !raison.empty()) {
        fs::remove(temporaire, ec);
        return raison;
    }
    // The rename replaces an existing target file in a single step.
    fs::rename(temporaire, chemin, ec);
    if (ec) {
        fs::remove(temporaire, ec);
        return "remplacement impossible";
    }
    return {};
}

std::string EcrireFichier(const fs::path& chemin, std::string_view octets) {
    return EcrireFichierPar(chemin, [octets](const fs::path& temporaire) -> std::string {
        std::ofstream flux(temporaire, std::ios::binary | std::ios::trunc);
        if (!flux)
            return "création impossible";
        flux.write(octets.data(), static_cast<std::streamsize>(octets.size()));
        // Closing before the check also catches data that failed to reach the file when the stream
        // was flushed.
        flux.close();
        return flux ? "" : "écriture interrompue";
    });
}

} // namespace tavelune
