#!/bin/sh
# Renders the main window and the picture window "Grafik" in a typical state under Xvfb
# and saves them as PNGs. Builds nothing: give it the built entropielabor binary; the
# picture tool entropielabor-foto is taken from the same build directory.
#   usage: scripts/screenshot.sh BUILD/entropielabor [OUT.png [GRAFIK.png]]
#          (default docs/fenster.png and docs/grafik.png)
set -eu

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD/entropielabor [OUT.png [GRAFIK.png]]" >&2
  exit 2
fi
programm=$1
foto="$(dirname "$programm")/entropielabor-foto"
ziel=${2:-"$(dirname "$0")/../docs/fenster.png"}
grafik=${3:-"$(dirname "$0")/../docs/grafik.png"}

for datei in "$programm" "$foto"; do
  if [ ! -x "$datei" ]; then
    echo "$0: $datei not found or not executable; build the targets entropielabor and entropielabor-foto" >&2
    exit 1
  fi
done
command -v xvfb-run >/dev/null || { echo "$0: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 1; }

mkdir -p "$(dirname "$ziel")" "$(dirname "$grafik")"
# A real X server with 96 dpi, so fonts render as on a desktop.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$foto" "$ziel"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" "$foto" --grafik "$grafik"
echo "$ziel"
echo "$grafik"
