#!/usr/bin/env bash
# Sets up what is missing, checks that the set-up list covers everything the build reads,
# builds everything and runs every test: the unit and session tests, the window tests
# (offscreen), the manual pages against --help, the README's driver example, the Debian
# package under lintian --pedantic (paket_lintian), the CI fuzzing budget (about 2.5
# minutes over all targets), then the same unit tests once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh --tests
jobs=$(nproc)

# A German locale of the project's own, so the tests show that no text takes the
# locale's decimal comma (nothing is installed system-wide). Without it the run fails:
# the locale test would otherwise check only the C library's default.
mkdir -p build/locale
if ! localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8; then
  echo "FAILED: cannot generate the German locale de_DE.UTF-8 (localedef, package locales)" >&2
  exit 1
fi
export LOCPATH="$PWD/build/locale"

echo "== configure, and check the set-up list against what the build reads"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEL_QT=ON -DEL_BENCH=ON \
  -DEL_TESTS=ON -DEL_WERROR=ON \
  --trace-format=json-v1 --trace-redirect=build/cmake-trace.json
scripts/pakete_pruefen.sh build --trace build/cmake-trace.json

echo "== build and test"
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"

echo "== fuzzing (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)"
scripts/fuzz.sh --ci

echo "== sanitizers (AddressSanitizer, UndefinedBehaviorSanitizer)"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DEL_QT=OFF -DEL_SANITIZE=ON -DEL_TESTS=ON -DEL_WERROR=ON
cmake --build build-san -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j "$jobs"
