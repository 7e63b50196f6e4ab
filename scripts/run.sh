#!/usr/bin/env bash
# Sets everything up, builds the version-24 bundle and runs it in the stand-in host over the
# sample data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/run -DCORVANE_VERSIONS=24 -DCORVANE_TESTS=OFF >/dev/null
cmake --build build/run -j"$(nproc)" --target corvane-host-ac24 corvane-ac24
# Without arguments the run loads the add-on and runs its three menu commands.
if [ $# -eq 0 ]; then set -- --menu 32502 --menu 32503 --menu 32504; fi
build/run/corvane-host-ac24 --bundle build/run/ac24/corvane-ac24.so --appdata samples/appdata "$@"
