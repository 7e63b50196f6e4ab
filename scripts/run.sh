#!/usr/bin/env bash
# Sets everything up, builds the version-24 bundle and runs it in the stand-in host over a copy of
# the sample data folder (build/run/appdata). Without arguments: the product manager (menu 32502)
# driven by the demo script samples/product-manager.script, with a PNG of every state it passes
# written to build/run/snapshots; then what was written into the project. Other arguments go to
# corvane-host instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
# Another compiler (CC and CXX) builds into a folder of its own, e.g. build/run-clang++.
run=build/run
if [ -n "${CXX:-}" ]; then
  run=build/run-$(basename "$CXX")
fi
cmake -S . -B "$run" -DCORVANE_VERSIONS=24 -DCORVANE_TESTS=OFF >/dev/null
if ! cmake --build "$run" -j"$(nproc)" --target corvane-host-ac24 corvane-ac24 >"$run/build.log" 2>&1; then
  cat "$run/build.log"
  exit 1
fi
if [ $# -eq 0 ]; then
  snapshots=$run/snapshots
  rm -rf "$snapshots"
  echo "Snapshots of the product manager: $snapshots"
  set -- --menu 32502 --script samples/product-manager.script --snapshots "$snapshots"
fi
# The commands write into the data folder (the dialog's state, own products and templates): they
# run on a fresh copy of the sample, which stays as it is in the repository.
rm -rf "$run/appdata"
cp -R samples/appdata "$run/appdata"
"$run/corvane-host-ac24" --bundle "$run/ac24/corvane-ac24.so" --appdata "$run/appdata" "$@"
