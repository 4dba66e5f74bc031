#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all, offscreen. Figures go to the terminal;
# bench/README.md keeps the latest ones.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/bench --target benchmarks -j2 >/dev/null

for bench in bench_gauge bench_schoolcell bench_writtenpage bench_clockpage bench_settings bench_startup \
    bench_print bench_memory bench_classset; do
    "build/bench/bench/$bench" 2> >(grep -v propagateSizeHints >&2 || true)
    echo
done

# The web page (scripts/web.sh builds it): its download and its time to the first sheet in
# headless Chromium.
bash scripts/web.sh >/dev/null
/usr/bin/python3 bench/web_firstsheet.py build/web
