#!/bin/sh
# Builds the Debian package as the README says (cpack -G DEB in the build directory) and
# runs lintian --pedantic on it: any error or warning fails, and so does any other tag
# that no override in packaging/lintian-overrides documents.
#   usage: lintian_test.sh BUILD LINTIAN   (LINTIAN empty: not installed, skipped)
set -u
build=$1 lintian=${2:-}
if [ -z "$lintian" ]; then
  echo "SKIP: lintian is not installed (scripts/einrichten.sh installs it)"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
deb=$(ls "$tmp"/*.deb)
"$lintian" --pedantic --display-info --show-overrides "$deb" >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
# Overridden tags show as "O:"; everything else is a finding.
if grep -qE '^[EWIPX]: ' "$tmp/lintian.log"; then
  echo "FAIL: lintian --pedantic reports tags on $(basename "$deb")"
  exit 1
fi
echo "ok   lintian --pedantic: $(basename "$deb") clean"
