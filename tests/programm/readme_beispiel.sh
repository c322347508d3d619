#!/bin/bash
# The driver examples of the README are true: for every session marked
# "<!-- readme-beispiel: NAME -->" the driver's answers equal the block marked
# "<!-- readme-ausgabe: NAME -->" exactly, and every "key":value of a shortened block
# marked "<!-- readme-auszug: NAME COMMAND -->" is in the answer to COMMAND after the
# session.
#   usage: readme_beispiel.sh README DRIVER
set -u
readme=$1 skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The fenced block after the marker line MARKER, without its fences.
block() {
  awk -v marke="$1" '
    $0 == marke { gefunden = 1; next }
    gefunden && /^```/ { if (drin) exit; drin = 1; next }
    drin { print }' "$readme"
}

status=0
namen=$(sed -n 's/^<!-- readme-beispiel: \([a-z0-9-]*\) -->$/\1/p' "$readme")
[ -n "$namen" ] || { echo "FAIL: the README marks no driver example"; exit 1; }
for name in $namen; do
  block "<!-- readme-beispiel: $name -->" >"$tmp/$name.txt"
  block "<!-- readme-ausgabe: $name -->" >"$tmp/$name.soll"
  "$skript" "$tmp/$name.txt" >"$tmp/$name.ist"
  if [ ! -s "$tmp/$name.soll" ]; then
    echo "FAIL $name: the README shows no output block"; status=1
  elif diff -u "$tmp/$name.soll" "$tmp/$name.ist"; then
    echo "ok   $name: output as the README shows it"
  else
    echo "FAIL $name: the driver's output differs from the README (above)"; status=1
  fi
done

while read -r name befehl; do
  block "<!-- readme-auszug: $name $befehl -->" >"$tmp/auszug"
  { cat "$tmp/$name.txt"; echo "$befehl"; } | "$skript" | tail -n 1 >"$tmp/antwort"
  grep -oE '"[A-Za-z_0-9]+":(-?[0-9][0-9.eE+-]*|true|false|null|"[^"]*")' "$tmp/auszug" |
    sort -u >"$tmp/paare"
  [ -s "$tmp/paare" ] || { echo "FAIL $name $befehl: no key:value in the block"; status=1; }
  while IFS= read -r paar; do
    if ! grep -qF -- "$paar" "$tmp/antwort"; then
      echo "FAIL $name $befehl: the README shows $paar, the driver does not"
      status=1
    fi
  done <"$tmp/paare"
  [ $status -eq 0 ] && echo "ok   $name $befehl: $(wc -l <"$tmp/paare") values as the README shows them"
done < <(sed -n 's/^<!-- readme-auszug: \([a-z0-9-]*\) \([a-z]*\) -->$/\1 \2/p' "$readme")
exit $status
