#!/bin/bash
# The driver examples of a document are true. Two documents mark them:
#   README.md      "<!-- readme-beispiel: NAME -->" before a fenced session, and
#                  "<!-- readme-ausgabe: NAME -->" before the block of its answers (required,
#                  compared exactly); "<!-- readme-auszug: NAME COMMAND -->" before a
#                  shortened answer: each "key":value in it is in the answer to COMMAND
#                  after the session.
#   handbuch.html  <pre id="beispiel-NAME"> and <pre id="ausgabe-NAME">; a session without
#                  an answer block must run without a refusal, and the handbook may break a
#                  long answer into lines (line ends are compared as nothing).
#   usage: dokument_beispiel.sh DOCUMENT DRIVER
set -u
dokument=$1 skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case "$dokument" in
*.md)
  art=README
  # The fenced block after the marker line "<!-- readme-KIND: NAME -->", without fences.
  block() {
    awk -v marke="<!-- readme-$1: $2 -->" '
      $0 == marke { gefunden = 1; next }
      gefunden && /^```/ { if (drin) exit; drin = 1; next }
      drin { print }' "$dokument"
  }
  namen=$(sed -n 's/^<!-- readme-beispiel: \([a-z0-9-]*\) -->$/\1/p' "$dokument")
  ;;
*.html)
  art=handbook
  # The lines between <pre id="KIND-NAME"> and </pre>, character references decoded.
  block() {
    awk -v marke="<pre id=\"$1-$2\">" '
      $0 == marke { drin = 1; next }
      drin && $0 == "</pre>" { exit }
      drin { print }' "$dokument" |
      sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g'
  }
  namen=$(sed -n 's/^<pre id="beispiel-\([a-z0-9-]*\)">$/\1/p' "$dokument")
  ;;
*)
  echo "FAIL: $dokument is neither README.md nor an HTML handbook"; exit 1 ;;
esac

# The same answers: exactly in the README, up to line ends in the handbook.
gleich() {
  if [ "$art" = README ]; then
    diff -u "$1" "$2" >"$tmp/diff"
  else
    [ "$(tr -d '\n' <"$1")" = "$(tr -d '\n' <"$2")" ] || diff -u "$1" "$2" >"$tmp/diff"
  fi
}

status=0
[ -n "$namen" ] || { echo "FAIL: the $art marks no driver example"; exit 1; }
for name in $namen; do
  block beispiel "$name" >"$tmp/$name.txt"
  block ausgabe "$name" >"$tmp/$name.soll"
  "$skript" "$tmp/$name.txt" >"$tmp/$name.ist"
  rc=$?
  if [ ! -s "$tmp/$name.soll" ]; then
    if [ "$art" = README ]; then
      echo "FAIL $name: the README shows no output block"; status=1
    elif [ $rc -eq 0 ]; then
      echo "ok   $name: runs"
    else
      echo "FAIL $name: the driver ended with $rc"; cat "$tmp/$name.ist"; status=1
    fi
  elif gleich "$tmp/$name.soll" "$tmp/$name.ist"; then
    echo "ok   $name: output as the $art shows it"
  else
    echo "FAIL $name: the driver's output differs from the $art"; cat "$tmp/diff"; status=1
  fi
done

[ "$art" = README ] || exit $status
while read -r name befehl; do
  block auszug "$name $befehl" >"$tmp/auszug"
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
done < <(sed -n 's/^<!-- readme-auszug: \([a-z0-9-]*\) \([a-z]*\) -->$/\1 \2/p' "$dokument")
exit $status
