#!/usr/bin/env bash
# The folders use one another one way only: every "folder/..." include of
# the program's sources names a folder that its own folder may use; and no
# file reaches itself again through the files it includes (a header and
# its .cpp count as one unit), inside a folder as well as across folders.
#
#   include_arrows_test.sh <source>
set -euo pipefail
cd "$1"
# lab/ sits between app/ and why/; plot/ under lab/; platform/ under forms/ and
# export/.
declare -A may=(
  [platform]=""
  [circuit]=""
  [pictures]=""
  [forms]="platform circuit"
  [shell]="forms platform circuit"
  [export]="platform"
  [plot]=""
  [gates]="shell export forms pictures platform circuit"
  [why]="gates shell export forms pictures platform circuit"
  [practice]="why gates shell export forms pictures platform circuit"
  [lab]="why gates shell export forms pictures platform plot circuit"
  [app]="lab practice why gates shell export forms pictures platform plot circuit"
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

# Every include as an edge between units (folder/name without .h or
# .cpp); tsort names the units of a circle and fails.
edges=$(for folder in "${!may[@]}"; do
  grep -H -E '^#include "[a-z]+/[^"]+\.h"' "$folder"/*.h "$folder"/*.cpp "$folder"/*/*.h "$folder"/*/*.cpp 2>/dev/null || true
done | sed -E 's/^([^:]+)\.(h|cpp):#include "([^"]+)\.h".*/\1 \3/' | awk '$1 != $2')
if ! circle=$(tsort <<<"$edges" 2>&1 >/dev/null) || [[ -n $circle ]]; then
  echo "FAIL: an include circle:"
  echo "$circle"
  status=1
fi
[[ $status == 0 ]] && echo "PASS"
exit "$status"
