#!/usr/bin/env bash
# Shared by `./run --web` and ./test: installs the Debian packages the web page needs (when
# missing) and builds the page into build-web/site/ from the data pack in build/bin/data
# (scripts/setup.sh makes that first). Set OSTREL_WEB=0 to skip the page in ./test.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten chromium nodejs)
./scripts/install-packages.sh "${packages[@]}"

# Debian's emscripten needs node to find acorn in Debian's module folder, and keeps its
# prebuilt library cache where the package put it (EM_CACHE must stay unset).
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DOSTREL_WEB_DATA="$PWD/build/bin/data" >/dev/null
cmake --build build-web -j"$(nproc)"
