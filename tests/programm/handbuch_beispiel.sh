#!/bin/bash
# The driver examples of the handbook are true: every session in <pre id="beispiel-NAME">
# runs without a refusal, and where a block <pre id="ausgabe-NAME"> follows, the driver's
# answers equal it (the handbook may break a long answer into lines, so line ends are
# compared as nothing).
#   usage: handbuch_beispiel.sh HANDBUCH.html DRIVER
set -u
handbuch=$1 skript=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The lines between <pre id="ID"> and </pre>, with HTML's character references decoded.
block() {
  awk -v marke="<pre id=\"$1\">" '
    $0 == marke { drin = 1; next }
    drin && $0 == "</pre>" { exit }
    drin { print }' "$handbuch" |
    sed 's/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&amp;/\&/g'
}

status=0
namen=$(sed -n 's/^<pre id="beispiel-\([a-z0-9-]*\)">$/\1/p' "$handbuch")
[ -n "$namen" ] || { echo "FAIL: the handbook marks no driver example"; exit 1; }
for name in $namen; do
  block "beispiel-$name" >"$tmp/$name.txt"
  block "ausgabe-$name" >"$tmp/$name.soll"
  "$skript" "$tmp/$name.txt" >"$tmp/$name.ist"
  rc=$?
  if [ ! -s "$tmp/$name.soll" ]; then
    if [ $rc -eq 0 ]; then
      echo "ok   $name: runs"
    else
      echo "FAIL $name: the driver ended with $rc"; cat "$tmp/$name.ist"; status=1
    fi
  elif [ "$(tr -d '\n' <"$tmp/$name.soll")" = "$(tr -d '\n' <"$tmp/$name.ist")" ]; then
    echo "ok   $name: output as the handbook shows it"
  else
    echo "FAIL $name: the driver's output differs from the handbook"
    diff -u "$tmp/$name.soll" "$tmp/$name.ist"
    status=1
  fi
done
exit $status
