#!/bin/sh
# Builds the Debian package as the README says (cpack -G DEB in the build directory) and
# runs lintian --pedantic on it: any error or warning fails, and so does any other tag
# that no override in packaging/lintian-overrides documents.
#   usage: lintian_test.sh BUILD LINTIAN   (LINTIAN empty: not installed, skipped)
set -u
build=$1 lintian=${2:-}
if [ -z "$lintian" ]; then
  echo "SKIP: lintian is not installed (scripts/einrichten.sh --tests installs it)"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log"; echo "FAIL: cpack -G DEB"; exit 1; }
# The program's package and its debug-symbol package. The latter's documentation directory
# is a link to the former's (as dh_strip makes it); lintian, given the packages without a
# .changes file, cannot tell they come from one source and says so (an info, suppressed).
debs=$(cd "$tmp" && ls ./*.deb ./*.ddeb | tr '\n' ' ')
# shellcheck disable=SC2086
(cd "$tmp" && "$lintian" --pedantic --display-info --show-overrides \
  --suppress-tags cannot-check-whether-usr-share-doc-symlink-points-to-foreign-package \
  $debs) >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
# Overridden tags show as "O:"; everything else is a finding.
if grep -qE '^[EWIPX]: ' "$tmp/lintian.log"; then
  echo "FAIL: lintian --pedantic reports tags on $debs"
  exit 1
fi
echo "ok   lintian --pedantic: $debs clean"
