#!/bin/sh
# entropielabor --bild and --tabelle replay a lesson without any display: the code tree
# as SVG with every symbol's label as text, the report as CSV; an unknown page is a usage
# error (2), a refused line of the lesson status 1, and neither writes a file.
#   usage: bild_ohne_anzeige.sh ENTROPIELABOR LESSON
set -u
programm=$1 lektion=$2
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
ohne() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
fehler=0
nein() { echo "FAIL: $*"; fehler=1; }

ohne "$programm" --bild Codebaum "$ordner/baum.svg" "$lektion" || nein "--bild status $?"
head -c 5 "$ordner/baum.svg" | grep -q '<?xml' || nein "no SVG"
for name in Ahorn Birke Esche Linde; do
  grep -q ">$name<" "$ordner/baum.svg" || nein "label $name missing"
done
# A chart lays out its axes in events of its own: they are in the picture too.
ohne "$programm" --bild Verteilung "$ordner/balken.svg" "$lektion" || nein "--bild chart status $?"
grep -q 'Zeichen nach Rang' "$ordner/balken.svg" || nein "chart without its axis title"
ohne "$programm" --bild Codebaum "$ordner/baum.pdf" "$lektion" || nein "--bild pdf status $?"
head -c 4 "$ordner/baum.pdf" | grep -q '%PDF' || nein "no PDF"
ohne "$programm" --tabelle Bericht "$ordner/bericht.csv" "$lektion" || nein "--tabelle status $?"
grep -q 'Ahorn' "$ordner/bericht.csv" || nein "report without its symbols"

ohne "$programm" --bild Keine "$ordner/x.svg" "$lektion" 2>/dev/null
[ $? -eq 2 ] || nein "unknown page not status 2"
printf '# entropielabor 1.0\nclick Keiner\n' > "$ordner/falsch.entropie"
ohne "$programm" --bild Codebaum "$ordner/y.svg" "$ordner/falsch.entropie" 2>"$ordner/meldung"
[ $? -eq 1 ] || nein "refused line not status 1"
grep -q 'Zeile 2' "$ordner/meldung" || nein "message without the line: $(cat "$ordner/meldung")"
[ ! -e "$ordner/x.svg" ] && [ ! -e "$ordner/y.svg" ] || nein "a file written after an error"
exit $fehler
