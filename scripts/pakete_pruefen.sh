#!/usr/bin/env bash
# Checks that scripts/einrichten.sh --tests (the test command's set-up) installs every
# Debian package the build reads and the scripts call, so a missing install step fails
# here even on a machine that happens to have the package. Run after configuring BUILD.
#
# What the build reads: every file outside the source and build trees that CMake read
# while configuring (from a trace of the configure step: package configs, find modules),
# the files named by the cache entries of found packages and tools (*_DIR,
# *_INCLUDE_DIR, *_EXECUTABLE, the compiler, the make program), and the libraries the
# build links (the link lines of build.ninja). A cached *_LIBRARY that nothing links is
# passed over: find modules look for optional parts (FindOpenGL for GLU) whether or not
# they are used. What the scripts call: the programs listed below, the locale
# sources for localedef, and Qt's German translation.
# Each file's package (dpkg -S) must be in the set installed by einrichten.sh, in the
# closure of their Depends and Pre-Depends (not Recommends) over the installed packages,
# or in the base system (Essential or Priority required). An alternative ("a | b") counts
# by the first of its packages that is installed; a virtual package by its installed
# providers.
#   usage: scripts/pakete_pruefen.sh BUILD [--trace FILE] [--pakete "P1 P2 ..."]
#   --trace FILE      use this configure trace (json-v1) instead of configuring again
#   --pakete LIST     check against LIST instead of scripts/einrichten.sh --tests --list
# Exit status 0 when everything is covered, 1 with one line per missing package.
set -euo pipefail
cd "$(dirname "$0")/.."
quelle=$PWD

build=${1:?usage: scripts/pakete_pruefen.sh BUILD [--trace FILE] [--pakete LIST]}
shift
trace="" pakete=""
while [ $# -gt 0 ]; do
  case $1 in
    --trace) trace=$2; shift 2 ;;
    --pakete) pakete=$2; shift 2 ;;
    *) echo "pakete_pruefen.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ -n "$pakete" ] || pakete=$(scripts/einrichten.sh --tests --list)
build=$(cd "$build" && pwd)

# Programs that the scripts and tests call besides the compiler and CMake.
programme=(cmake ninja clang++ localedef xvfb-run Xvfb xauth appstreamcli dpkg-shlibdeps file
  timeout pigz xz zstd lintian)

if [ -z "$trace" ]; then
  trace="$build/cmake-trace.json"
  cmake -S "$quelle" -B "$build" --trace-format=json-v1 --trace-redirect="$trace" >/dev/null
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The files: "WHY<TAB>PATH" lines.
{
  grep -o '"file":"[^"]*"' "$trace" | sed 's/^"file":"//; s/"$//' | sort -u |
    sed 's/^/CMake read\t/'
  grep -E '^[A-Za-z0-9_]+:(FILEPATH|PATH)=/' "$build/CMakeCache.txt" |
    grep -E '^([A-Za-z0-9_]+_(DIR|INCLUDE_DIR|EXECUTABLE)|CMAKE_[A-Z]+_COMPILER|CMAKE_MAKE_PROGRAM):' |
    grep -v 'NOTFOUND$' | sed -E 's/^([A-Za-z0-9_]+):[A-Z]+=(.*)$/the cache entry \1 names\t\2/'
  grep -E '^ *LINK_LIBRARIES = ' "$build/build.ninja" | tr ' ' '\n' | grep '^/' | sort -u |
    sed 's/^/the build links\t/'
  for p in "${programme[@]}"; do
    if pfad=$(command -v "$p"); then
      printf 'the scripts call\t%s\n' "$pfad"
    else
      printf 'MISSING\t%s\n' "$p"
    fi
  done
  for f in /usr/share/i18n/locales/de_DE /usr/share/i18n/charmaps/UTF-8.gz; do
    printf 'localedef reads\t%s\n' "$f"
  done
  # Qt's German translation, which the window program and its tests load.
  printf 'the window loads\t%s\n' /usr/share/qt6/translations/qtbase_de.qm
  # The runtimes the fuzz targets link (clang -fsanitize=fuzzer,address,undefined).
  if laufzeit=$(clang++ -print-runtime-dir 2>/dev/null); then
    arch=$(uname -m)
    for r in fuzzer asan ubsan_standalone; do
      printf 'the fuzz build links\t%s\n' "$laufzeit/libclang_rt.$r-$arch.a"
    done
  fi
} | awk -F'\t' -v q="$quelle/" -v b="$build/" 'index($2, q) != 1 && index($2, b) != 1' \
  >"$tmp/dateien"

status=0
if grep -q '^MISSING' "$tmp/dateien"; then
  while IFS=$'\t' read -r _ p; do
    echo "pakete_pruefen.sh: the program $p is not installed; add its package to scripts/einrichten.sh" >&2
  done < <(grep '^MISSING' "$tmp/dateien")
  status=1
fi

# Each path, its real path and their merged-/usr twins (dpkg may know /lib/x, not
# /usr/lib/x), one "PATH<TAB>CANDIDATE" line each.
grep -v '^MISSING' "$tmp/dateien" | cut -f2 | sort -u | while IFS= read -r p; do
  if [ ! -e "$p" ]; then
    printf '%s\t%s\n' "$p" "$p"
    continue
  fi
  for k in "$p" "$(realpath -- "$p")"; do
    printf '%s\t%s\n' "$p" "$k"
    case $k in
      /usr/lib/* | /usr/bin/* | /usr/sbin/*) printf '%s\t%s\n' "$p" "${k#/usr}" ;;
      /lib/* | /bin/* | /sbin/*) printf '%s\t%s\n' "$p" "/usr$k" ;;
    esac
  done
done | sort -u >"$tmp/kandidaten"

# Owners of every candidate in one dpkg call: "PACKAGE<TAB>CANDIDATE" lines.
cut -f2 "$tmp/kandidaten" | sort -u | xargs -d '\n' dpkg-query -S -- 2>/dev/null |
  grep -v '^diversion' | awk '{
    i = index($0, ": "); pk = substr($0, 1, i - 1); pfad = substr($0, i + 2)
    n = split(pk, liste, ", ")
    for (j = 1; j <= n; j++) { sub(/:[a-z0-9]+$/, "", liste[j]); print liste[j] "\t" pfad }
  }' >"$tmp/besitzer" || true

# The closure of the list over the installed packages' Depends and Pre-Depends, with the
# base system.
dpkg-query -W -f='${db:Status-Abbrev}\t${Package}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}\n' |
  awk -F'\t' -v liste="$pakete" '
  $1 ~ /^ii/ {
    p = $2; installiert[p] = 1; abh[p] = $6
    if ($3 == "yes" || $4 == "required") start[p] = 1
    n = split($5, pr, ",")
    for (i = 1; i <= n; i++) {
      v = pr[i]; gsub(/\(.*\)|:[a-z0-9]+| /, "", v)
      if (v != "") anbieter[v] = anbieter[v] " " p
    }
  }
  END {
    n = split(liste, l, /[ \n\t]+/)
    for (i = 1; i <= n; i++) if (l[i] != "") start[l[i]] = 1
    k = 0
    for (p in start) if (p in installiert) { drin[p] = 1; warte[++k] = p }
    while (k > 0) {
      p = warte[k--]
      m = split(abh[p], klauseln, ",")
      for (i = 1; i <= m; i++) {
        a = split(klauseln[i], alt, "|")
        for (j = 1; j <= a; j++) {
          x = alt[j]; gsub(/\(.*\)|\[.*\]|<.*>|:[a-z0-9]+| /, "", x)
          if (x == "") continue
          if (x in installiert) {
            if (!(x in drin)) { drin[x] = 1; warte[++k] = x }
            break
          }
          if (x in anbieter) {
            z = split(anbieter[x], an, " ")
            for (y = 1; y <= z; y++) if (!(an[y] in drin)) { drin[an[y]] = 1; warte[++k] = an[y] }
            break
          }
        }
      }
    }
    for (p in drin) print p
  }' | sort -u >"$tmp/huelle"

# For every file: covered when any owner of any of its candidates is in the closure.
# Directories owned by several packages (/usr/include) tell nothing and are passed over;
# the files in them come through the trace and the other entries.
awk -F'\t' '
  FILENAME == ARGV[1] { drin[$1] = 1; next }
  FILENAME == ARGV[2] { besitzer[$2] = besitzer[$2] " " $1; anzahl[$2]++; next }
  FILENAME == ARGV[3] { kand[$1] = kand[$1] "\t" $2; next }
  FILENAME == ARGV[4] && !($2 in gesehen) {
    gesehen[$2] = 1; pfad = $2; warum = $1
    m = split(kand[pfad], ks, "\t"); alle = ""; gedeckt = 0; geteilt = 0
    for (i = 1; i <= m; i++) {
      if (ks[i] == "") continue
      if (anzahl[ks[i]] > 1 && system("test -d \"" ks[i] "\"") == 0) geteilt = 1
      n = split(besitzer[ks[i]], bs, " ")
      for (j = 1; j <= n; j++) { alle = alle " " bs[j]; if (bs[j] in drin) gedeckt = 1 }
    }
    if (gedeckt || geteilt) next
    if (alle == "") { print "-\t" pfad "\t" warum; next }
    sub(/^ /, "", alle); sub(/ /, " (or ", alle); if (index(alle, "(")) alle = alle ")"
    print alle "\t" pfad "\t" warum
  }' "$tmp/huelle" "$tmp/besitzer" "$tmp/kandidaten" <(grep -v '^MISSING' "$tmp/dateien") \
  >"$tmp/fehlt"

# One line per missing package, with the first file that needs it.
while IFS=$'\t' read -r paket pfad warum; do
  if [ "$paket" = "-" ]; then
    echo "pakete_pruefen.sh: no Debian package owns $pfad ($warum it); the set-up cannot install it" >&2
  else
    echo "pakete_pruefen.sh: $paket is not installed by scripts/einrichten.sh ($warum $pfad); add it to the list in scripts/einrichten.sh" >&2
  fi
  status=1
done < <(sort -t$'\t' -k1,1 -u "$tmp/fehlt")
[ $status -eq 0 ] && echo "pakete_pruefen.sh: every package the build reads and the scripts call is in scripts/einrichten.sh"
exit $status
