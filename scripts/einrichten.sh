#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when missing.
# Runs apt-get update once, and only when something has to be installed.
#   usage: scripts/einrichten.sh [--list]     (--list: print the packages and exit)
# scripts/pakete_pruefen.sh checks that this list covers everything the build reads.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgl-dev
  libgtest-dev libgmock-dev nlohmann-json3-dev libbenchmark-dev libicu-dev
  fonts-dejavu-core fonts-liberation
  clang libclang-rt-dev
  xvfb xauth dpkg-dev file locales appstream
  zlib1g-dev liblzma-dev libzstd-dev pigz xz-utils zstd libssl-dev
  help2man lintian qt6-translations-l10n
)

if [ "${1:-}" = "--list" ]; then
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
