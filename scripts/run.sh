#!/usr/bin/env bash
# Installs what is missing, builds Zalvino and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/release --target zalvino -j"$(nproc)"
exec build/release/app/zalvino
