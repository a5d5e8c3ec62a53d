#!/usr/bin/env bash
# The folders use one another one way only: every "folder/..." include of
# the program's sources names a folder that its own folder may use.
#
#   include_arrows_test.sh <source>
set -euo pipefail
cd "$1"
declare -A may=(
  [circuit]=""
  [pictures]=""
  [forms]="circuit"
  [shell]="forms circuit"
  [export]=""
  [plot]=""
  [lab]="export plot circuit"
  [gates]="shell export forms pictures circuit"
  [app]="lab gates shell export forms pictures plot circuit"
)
status=0
for folder in "${!may[@]}"; do
  allowed=" $folder ${may[$folder]} "
  while IFS= read -r line; do
    file=${line%%:*}
    used=$(sed -E 's/.*#include "([a-z]+)\/.*/\1/' <<<"${line#*:}")
    if [[ $allowed != *" $used "* ]]; then
      echo "FAIL: $file uses $used/: $folder/ may use only${may[$folder]:+ ${may[$folder]}}"
      status=1
    fi
  done < <(grep -H -E '^#include "[a-z]+/' "$folder"/*.h "$folder"/*.cpp "$folder"/*/*.h "$folder"/*/*.cpp 2>/dev/null || true)
done
[[ $status == 0 ]] && echo "PASS"
exit "$status"
