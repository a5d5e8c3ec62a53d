#!/usr/bin/env bash
# The C++ sources match the tree's .clang-format: prints the files that do
# not and fails; with --fix, formats them in place.
#
#   tools/check_format.sh [--fix] [source]
set -euo pipefail
fix=0
if [[ ${1:-} == --fix ]]; then fix=1; shift; fi
cd "${1:-$(dirname "$0")/..}"
clang_format=${CLANG_FORMAT:-clang-format}
mapfile -d '' files < <(find . \( -path './build*' -o -path './.git' -o -path './out' \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [[ $fix == 1 ]]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  "$clang_format" --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [[ ${#bad[@]} -gt 0 ]]; then
  printf 'not formatted: %s\n' "${bad[@]}"
  echo "run tools/check_format.sh --fix"
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
