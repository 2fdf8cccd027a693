#!/usr/bin/env bash
# Builds the Debian package from this build's installed files (cpack, without
# compiling anything) and checks what it would install, without installing it.
# Usage: verifier-paquet.sh BUILD_DIR CPACK. Exit 77 (skipped) without cpack.
set -euo pipefail
construction=$1
cpack=$2
if ! command -v "$cpack" >/dev/null; then
    echo "cpack introuvable : paquet non vérifié"
    exit 77
fi
dossier=$construction/paquet-test
rm -rf "$dossier"
mkdir -p "$dossier"
if ! "$cpack" -G DEB --config "$construction/CPackConfig.cmake" -B "$dossier" >"$dossier/cpack.log" 2>&1; then
    cat "$dossier/cpack.log"
    exit 1
fi
paquets=("$dossier"/tavelune_1.0_*.deb)
[ ${#paquets[@]} -eq 1 ] && [ -f "${paquets[0]}" ] || { echo "pas de paquet tavelune_1.0_*.deb"; exit 1; }
paquet=${paquets[0]}
echec=0
erreur() { echo "$1"; echec=1; }

# What it installs: mode, owner and path of each file, under /usr/bin and /usr/share only.
contenu=$(dpkg-deb --contents "$paquet" | awk '{print $1, $2, $6}')
attendus=(
    "-rwxr-xr-x root/root ./usr/bin/tavelune"
    "-rwxr-xr-x root/root ./usr/bin/tavelune-cli"
    "-rw-r--r-- root/root ./usr/share/applications/tavelune.desktop"
    "-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/tavelune.svg"
    "-rw-r--r-- root/root ./usr/share/mime/packages/tavelune.xml"
    "-rw-r--r-- root/root ./usr/share/man/man1/tavelune.1.gz"
    "-rw-r--r-- root/root ./usr/share/man/man1/tavelune-cli.1.gz"
    "-rw-r--r-- root/root ./usr/share/doc/tavelune/copyright"
    "-rw-r--r-- root/root ./usr/share/doc/tavelune/changelog.gz"
    "-rw-r--r-- root/root ./usr/share/doc/tavelune/examples/cuisine.deb"
)
for ligne in "${attendus[@]}"; do
    grep -qxF -- "$ligne" <<<"$contenu" || erreur "absent du paquet : $ligne"
done
if grep -vE ' \./(usr/)?$| \./usr/(bin|share)/' <<<"$contenu"; then
    erreur "fichiers hors de /usr/bin et /usr/share (ci-dessus)"
fi
if grep -v '^d' <<<"$contenu" | grep -v root/root; then
    erreur "fichiers qui n'appartiennent pas à root (ci-dessus)"
fi

# The libraries come from dpkg-shlibdeps, Qt's translations are named outright.
champ() { dpkg-deb --field "$paquet" "$1"; }
[ "$(champ Package)" = tavelune ] || erreur "Package : $(champ Package)"
[ "$(champ Version)" = 1.0 ] || erreur "Version : $(champ Version)"
dependances=$(champ Depends | tr ',' '\n' | awk '{print $1}')
for dependance in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    qt6-translations-l10n; do
    grep -qxF "$dependance" <<<"$dependances" || erreur "Depends sans $dependance : $(champ Depends)"
done

[ $echec -eq 0 ] || exit 1

# The desktop entry opens a job file given on the command line, under the type
# the MIME database declares, with the icon the package holds.
racine=$dossier/racine
dpkg-deb --extract "$paquet" "$racine"
entree=$racine/usr/share/applications/tavelune.desktop
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$racine/usr/share/mime/packages/tavelune.xml")
grep -qx 'Exec=tavelune %f' "$entree" || erreur "Exec de l'entrée de bureau"
grep -qx "MimeType=$type;" "$entree" || erreur "MimeType de l'entrée de bureau ($type attendu)"
grep -qx 'Icon=tavelune' "$entree" || erreur "Icon de l'entrée de bureau"
for archive in "$racine"/usr/share/man/man1/*.gz "$racine"/usr/share/doc/tavelune/changelog.gz; do
    gzip -t "$archive" || erreur "archive illisible : $archive"
done
exit $echec
