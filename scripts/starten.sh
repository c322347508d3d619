#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/einrichten.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DEL_QT=ON >/dev/null
cmake --build build --target entropielabor entropielabor-skript
exec build/entropielabor "$@"
