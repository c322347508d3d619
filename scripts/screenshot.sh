#!/bin/sh
# Renders the main window and the picture window "Grafik" in typical states under Xvfb
# and saves them as PNGs. Builds nothing: give it the built entropielabor binary; the
# picture tool entropielabor-foto is taken from the same build directory.
#   usage: scripts/screenshot.sh BUILD/entropielabor [OUT.png [GRAFIK.png]]
#          (default docs/fenster.png and docs/grafik.png)
# Beside GRAFIK.png it writes grafik-baum-8.png and grafik-baum-256.png (the Huffman tree
# of 8 and 256 symbols after "Einpassen"), grafik-loglog.png (report mode 4) and
# grafik-erweiterung.png (the page "Erweiterung" for (.9, .1)) and grafik-nachricht.png
# (the page "Nachricht" with a message coded and read back), grafik-kompression.png (the
# page "Kompression" on a short message), grafik-austext.png (the
# dialog "Aus Text …"), grafik-gedaechtnis.png, grafik-kanal.png and fenster-dunkel.png (the
# main window in a dark palette). The handbook shows these pictures (docs/grafik*.png are
# its resources); a new page of the window Grafik needs one line here:
#   bild --seite TABNAME "$ordner/grafik-NAME.png"
set -eu

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD/entropielabor [OUT.png [GRAFIK.png]]" >&2
  exit 2
fi
programm=$1
foto="$(dirname "$programm")/entropielabor-foto"
ziel=${2:-"$(dirname "$0")/../docs/fenster.png"}
grafik=${3:-"$(dirname "$0")/../docs/grafik.png"}
ordner=$(dirname "$grafik")

for datei in "$programm" "$foto"; do
  if [ ! -x "$datei" ]; then
    echo "$0: $datei not found or not executable; build the targets entropielabor and entropielabor-foto" >&2
    exit 1
  fi
done
command -v xvfb-run >/dev/null || { echo "$0: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }

mkdir -p "$(dirname "$ziel")" "$ordner"
# A real X server with 96 dpi, so fonts render as on a desktop.
bild() {
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$foto" "$@"
  eval "echo \"\${$#}\""
}
bild "$ziel"
bild --grafik "$grafik"
bild --baum 8 "$ordner/grafik-baum-8.png"
bild --baum 256 "$ordner/grafik-baum-256.png"
bild --loglog "$ordner/grafik-loglog.png"
bild --erweiterung "$ordner/grafik-erweiterung.png"
bild --erweiterung-dunkel "$ordner/grafik-erweiterung-dunkel.png"
bild --nachricht "$ordner/grafik-nachricht.png"
bild --kompression "$ordner/grafik-kompression.png"
bild --austext "$ordner/grafik-austext.png"
bild --gedaechtnis "$ordner/grafik-gedaechtnis.png"
bild --kanal "$ordner/grafik-kanal.png"
EL_FOTO_PALETTE=dunkel bild "$ordner/fenster-dunkel.png"
