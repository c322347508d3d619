#!/usr/bin/env bash
# Installs the Debian packages that building and running need, when missing; with --tests
# also the tools of the test command (GoogleTest, Google Benchmark, clang for fuzzing, Xvfb,
# lintian, ...). Runs apt-get update once, and only when something has to be installed.
#   usage: scripts/einrichten.sh [--tests] [--list]   (--list: print the packages and exit)
# scripts/starten.sh installs the first list, scripts/pruefen.sh both;
# scripts/pakete_pruefen.sh checks that both together cover everything the build reads.
set -euo pipefail

# Building and running the two programs.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  nlohmann-json3-dev libicu-dev zlib1g-dev liblzma-dev libzstd-dev libssl-dev libdivsufsort-dev
  fonts-dejavu-core fonts-liberation qt6-translations-l10n
)
# The test command: tests, benchmarks, fuzzing, pictures under Xvfb, the package check.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth dpkg-dev file locales appstream
  pigz xz-utils zstd lintian
)

list=0
for arg in "$@"; do
  case $arg in
    --tests) packages+=("${test_packages[@]}") ;;
    --list) list=1 ;;
    *) echo "usage: scripts/einrichten.sh [--tests] [--list]" >&2; exit 2 ;;
  esac
done
if [ $list -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
    echo "Missing packages (${missing[*]}); run this script as root to install them." >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
