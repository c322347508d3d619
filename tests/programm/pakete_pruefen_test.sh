#!/usr/bin/env bash
# The set-up check catches a missing install step: with today's list it passes; with a
# package taken off that the build reads, it fails naming that package and the script
# to add it to. Uses the configure trace that scripts/pakete_pruefen.sh left in BUILD
# (scripts/pruefen.sh runs it after configuring); skipped (77) without one or off Debian.
#   usage: pakete_pruefen_test.sh SOURCE BUILD
set -u
quelle=$1
build=$2
trace="$build/cmake-trace.json"
if [ ! -f "$trace" ] || ! command -v dpkg-query >/dev/null; then
  echo "no configure trace in $build (run scripts/pakete_pruefen.sh $build) or no dpkg: skipped"
  exit 77
fi
check="$quelle/scripts/pakete_pruefen.sh"
liste=$("$quelle/scripts/einrichten.sh" --tests --list)
failed=0

if ! "$check" "$build" --trace "$trace" >/dev/null 2>&1; then
  echo "FAIL the full list does not pass:"
  "$check" "$build" --trace "$trace"
  failed=1
fi

# ohne PACKAGE: the check must fail naming PACKAGE (or, for a program's package, the
# package that owns it) and scripts/einrichten.sh.
ohne() {
  local weg=$1 erwartet=$2 err status
  err=$("$check" "$build" --trace "$trace" --pakete "$(grep -vx "$weg" <<<"$liste")" 2>&1 >/dev/null)
  status=$?
  if [ $status -ne 1 ] || ! grep -Eq "^pakete_pruefen.sh: $erwartet .*add it to the list in scripts/einrichten.sh$" <<<"$err"; then
    echo "FAIL without $weg: status $status, expected a line naming $erwartet:"
    echo "$err"
    failed=1
  else
    echo "ok   without $weg: $(head -n 1 <<<"$err")"
  fi
}
ohne libqt6opengl6-dev libqt6opengl6-dev  # Qt Charts needs it; only recommended by Debian
ohne nlohmann-json3-dev nlohmann-json3-dev
ohne ninja-build ninja-build
ohne appstream appstream
ohne libclang-rt-dev 'libclang-rt-[0-9]+-dev'
ohne libzstd-dev libzstd-dev  # the compressors of the page "Gedächtnis"
ohne pigz pigz                # the tool the zlib figures are checked against
exit $failed
