#!/usr/bin/env bash
# Runs the static checks of .clang-tidy over the sources, tests and benchmarks; any finding fails the run.
# Give file patterns to check only those files: tools/tidy.sh src/engine/core
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
tools/ensure_packages.sh
tools/ensure_packages.sh tools/packages_tidy.txt
# Only the compile commands are wanted; nothing is built.
cmake -S . -B build/tidy -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
patterns=("$@")
[[ ${#patterns[@]} -eq 0 ]] && patterns=("$root/(src|tests|benchmarks)/")
set +e
run-clang-tidy-19 -clang-tidy-binary clang-tidy-19 -p build/tidy -j "$(nproc)" -quiet "${patterns[@]}" 2>&1 |
  grep -v -e ' warnings\? generated\.$' -e '^Suppressed ' -e '^Use -header-filter' -e '^\[ *[0-9]*/[0-9]*\]'
status=${PIPESTATUS[0]}
set -e
[[ $status -eq 0 ]] && echo "tidy: no findings"
exit "$status"
