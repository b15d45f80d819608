#!/usr/bin/env bash
# Rewrites the project's C++ files as clang-format writes them (the same files tools/check_format.sh checks).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
mapfile -t files < <(git ls-files -co --exclude-standard -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'benchmarks/*.cpp' 'benchmarks/*.h')
[[ ${#files[@]} -eq 0 ]] && exit 0
clang-format -i "${files[@]}"
