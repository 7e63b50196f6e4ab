#!/usr/bin/env bash
# Sets everything up, builds the version-24 bundle and runs its manual and video-link commands in
# the stand-in host over the sample data folder; other arguments go to corvane-host instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/run -DCORVANE_VERSIONS=24 -DCORVANE_TESTS=OFF >/dev/null
if ! cmake --build build/run -j"$(nproc)" --target corvane-host-ac24 corvane-ac24 >build/run/build.log 2>&1; then
  cat build/run/build.log
  exit 1
fi
# Without arguments: the manual (32503) and the video link (32504).
if [ $# -eq 0 ]; then set -- --menu 32503 --menu 32504; fi
build/run/corvane-host-ac24 --bundle build/run/ac24/corvane-ac24.so --appdata samples/appdata "$@"
