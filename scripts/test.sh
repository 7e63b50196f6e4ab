#!/usr/bin/env bash
# Sets everything up, builds all six host versions, one sanitizer build and one clang build, and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

# The committed .clang-format holds for every source file.
echo "== format"
find zelkon src host tests bench \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror

# Line tables only (-g1): backtraces keep their file and line, and the two build trees take
# about a quarter of the disk that full debug information would.
mkdir -p build
echo "== free disk space: $(df -Ph build | awk 'NR == 2 { print $4 }')"
cmake -S . -B build/all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      >/dev/null
cmake --build build/all -j"$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DCORVANE_VERSIONS=24 \
      -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"

# Plug-ins on the common desktop platforms are built with clang: version 24 once more with it.
# Every local starts as a non-zero pattern, so a host record that is not zeroed whole shows.
CC=clang CXX=clang++ cmake -S . -B build/clang -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS="-ftrivial-auto-var-init=pattern" \
      -DCORVANE_VERSIONS=24 -DCORVANE_BENCH=OFF >/dev/null
cmake --build build/clang -j"$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
echo "== all host versions"
ctest --test-dir build/all -j"$jobs" --output-on-failure || status=1
echo "== host version 24 under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --test-dir build/asan -j"$jobs" --output-on-failure || status=1
echo "== host version 24 built with clang"
ctest --test-dir build/clang -j"$jobs" --output-on-failure || status=1
exit $status
