#!/usr/bin/env bash
# quorvel.exe --export from the portable zip, under Wine (no display: the
# offscreen platform, which on Windows takes the fonts in C:\windows\Fonts),
# writes the files the Linux build writes: the same names, the truth tables
# equal, the pictures within the tolerance of tests/windows/geometry_test.sh.
#   export_test.sh ZIP LINUX_QUORVEL TEMPLATE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
zip=$1 linux_quorvel=$2 template=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$zip" ] || fail "no $zip: run cpack in the build folder (scripts/windows.sh does)"
. "$here/wine.sh"
. "$here/images.sh"
work=$(mktemp -d)
trap 'wine_cleanup; rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM
wine_prefix "$template"
unzip -q "$zip" -d "$work/zip"
env -u DISPLAY -u WAYLAND_DISPLAY "$linux_quorvel" --export "$work/linux" >/dev/null
env -u DISPLAY wine "$(find "$work/zip" -name quorvel.exe)" --export "Z:$(echo "$work/windows" | tr / '\\')" >"$work/out" ||
  { cat "$work/out" >&2; fail "quorvel.exe --export ended with status $?"; }
[ "$(cd "$work/linux" && ls)" = "$(cd "$work/windows" && ls)" ] ||
  fail "other files than the Linux build's: $(cd "$work/windows" && ls | tr '\n' ' ')"
[ "$(tr -d '\r' <"$work/out" | wc -l)" = "$(ls "$work/windows" | wc -l)" ] || fail "not every file written was named: $(cat "$work/out")"
status=0
for f in "$work/linux"/*; do
  name=$(basename "$f")
  case $name in
    *.png)
      d=$(beyond "$f" "$work/windows/$name")
      [ "$d" != size ] && [ "$d" -le 100 ] || { echo "DIFFERS $name: $d"; status=1; } ;;
    *) cmp -s <(tr -d '\r' <"$f") <(tr -d '\r' <"$work/windows/$name") || { echo "DIFFERS $name"; status=1; } ;;
  esac
done
[ "$status" = 0 ] || fail "the exported files differ from the Linux build's"
echo "ok $(ls "$work/windows" | wc -l) files as the Linux build writes them"

# Places it cannot write: status 1 and one line that names the place and
# gives Windows' reason, as the C runtime or the system words it; never
# an abort, never "Unknown error".
winpath() { echo "Z:$1" | tr / '\\'; }
touch "$work/file"
mkdir -p "$work/way/resistor-nand-00.png"
long=$work/$(printf 'n%.0s' {1..300})
while IFS='|' read -r what folder named; do
  rc=0
  env -u DISPLAY wine "$(find "$work/zip" -name quorvel.exe)" --export "$(winpath "$folder")" --gate resistor-nand \
    >"$work/out" 2>"$work/err" || rc=$?
  line=$(tr -d '\r' <"$work/err")
  [ "$rc" = 1 ] || fail "$what: status $rc: $line"
  [ "$(grep -c . <<<"$line")" = 1 ] && [[ $line == "quorvel: cannot write "*"$(winpath "$named")'"*": "?* ]] ||
    fail "$what: not one line naming $(winpath "$named") with a reason: $line"
  [[ $line != *"Unknown error"* ]] || fail "$what: $line"
  echo "ok $what: $line"
done <<TABLE
a file as the folder|$work/file|$work/file
a name longer than the system allows|$long|$long
a folder where a file goes|$work/way|$work/way/resistor-nand-00.png
TABLE
echo PASS
