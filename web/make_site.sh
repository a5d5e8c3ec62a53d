#!/usr/bin/env bash
# Writes the site: a folder of static files that any web server can serve.
#   index.html, start.js         the page and its loader (ours, not Qt's)
#   quorvel.H.js, quorvel.H.wasm the program
#   sw.js                        the service worker, with the list of files
#   manifest.webmanifest, icon*  for a home screen
#   fonts/, i18n/                fetched for one language only (named .H. too)
# H is the start of the file's sha256: a file named for its content is the
# same file wherever a browser has kept it, so that no cache can hand out
# an old program under the new one's name.
# and beside each file its .gz (and .br, where brotli is installed), for
# servers that send precompressed files. Called by the build (target site).
set -euo pipefail

brotli=""
while [ $# -gt 0 ]; do
  case "$1" in
    --program) program=$2 ;;
    --source) source=$2 ;;
    --icon) icon=$2 ;;
    --cjk-font) cjk=$2 ;;
    --qt-translations) qt_translations=$2 ;;
    --languages) languages=$2 ;;
    --version) version=$2 ;;
    --brotli) brotli=$2 ;;
    --out) out=$2 ;;
    *) echo "make_site.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift 2
done
IFS=';' read -r -a languages <<<"$languages"

# Made in a folder beside it, then put in place whole.
new=$out.new
rm -rf "$new"
mkdir -p "$new/fonts" "$new/i18n"

# NAME with the start of FILE's sha256 before its extension.
named() { echo "${2%.*}.$(sha256sum "$1" | cut -c1-16).${2##*.}"; }
# emcc's link runs wasm-opt once; its size passes run twice more take
# some 11 KB more off every first visit (brotli) in 6 s. (Run until they
# change nothing more they take 1 KB more, in 50 s.)
wasm-opt -Oz -Oz --enable-bulk-memory --enable-mutable-globals --enable-sign-ext \
  "$program/quorvel.wasm" -o "$program/quorvel.small.wasm"
glue=$(named "$program/quorvel.js" quorvel.js)
wasm=$(named "$program/quorvel.small.wasm" quorvel.wasm)
cp "$program/quorvel.js" "$new/$glue"
cp "$program/quorvel.small.wasm" "$new/$wasm"
cp "$source/start.js" "$source/manifest.webmanifest" "$new/"
cp "$icon" "$new/icon.svg"
# The icons are a few flat colours: kept as a palette of 256 they are a
# third of their size, drawn the same (every visitor's service worker
# fetches them).
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" "$icon" -o "$new/icon-$size.full.png"
  convert "$new/icon-$size.full.png" -colors 256 -define png:compression-level=9 "PNG8:$new/icon-$size.png"
  rm "$new/icon-$size.full.png"
done

# What one language needs besides the program: Qt's own texts (the OK of a
# box), and for Chinese the CJK font. Each goes where the program reads it
# in the page's file system.
size() { stat -c %s "$1"; }
extras="{"
gates='["resistor-nand","resistor-nor","cmos-nand","cmos-nor"]'
shipped=""
for lang in "${languages[@]}"; do
  shipped+="${shipped:+,}\"$lang\""
  entries=""
  qm=$qt_translations/qtbase_$lang.qm
  [ -f "$qm" ] || qm=$qt_translations/qtbase_${lang%%_*}.qm
  if [ -f "$qm" ]; then
    name=$(basename "$qm")
    served=$(named "$qm" "$name")
    cp "$qm" "$new/i18n/$served"
    entries+="{\"path\":\"i18n/$served\",\"to\":\"/qt/translations/$name\",\"bytes\":$(size "$qm")}"
  fi
  if [ "${lang%%_*}" = zh ]; then
    name=$(basename "$cjk")
    served=$(named "$cjk" "$name")
    [ -f "$new/fonts/$served" ] || cp "$cjk" "$new/fonts/$served"
    entries+="${entries:+,}{\"path\":\"fonts/$served\",\"to\":\"/fonts/$name\",\"bytes\":$(size "$cjk")}"
  fi
  [ "$extras" = "{" ] || extras+=","
  extras+="\"$lang\":[$entries]"
done
extras+="}"
site_json="{\"version\":\"$version\",\"program\":\"$wasm\",\"glue\":\"$glue\",\"wasmBytes\":$(size "$new/$wasm"),\"languages\":[$shipped],\"gates\":$gates,\"extras\":$extras}"
sed "s|@SITE_JSON@|$site_json|" "$source/index.html" >"$new/index.html"

# The service worker's list: every file the page fetches on every visit
# (the folder itself is index.html to it).
core='["index.html","start.js","'$glue'","'$wasm'","manifest.webmanifest","icon.svg","icon-180.png","icon-192.png","icon-512.png"]'
site_version=$(cd "$new" && find . -type f ! -name sw.js -print0 | sort -z | xargs -0 sha256sum | sha256sum | cut -c1-16)
sed -e "s|@SITE_VERSION@|$version-$site_version|" -e "s|@SITE_CORE@|$core|" "$source/sw.js" >"$new/sw.js"

# Precompressed copies. The program's compression takes the longest: kept
# by content in a cache beside the site and reused while it is unchanged.
cache=$out.compressed
mkdir -p "$cache"
compress() {
  local file=$1 sum
  sum=$(sha256sum "$file" | cut -c1-32)
  [ -f "$cache/$sum.gz" ] || { gzip -9 -n -c "$file" >"$cache/$sum.gz.tmp" && mv "$cache/$sum.gz.tmp" "$cache/$sum.gz"; }
  cp "$cache/$sum.gz" "$file.gz"
  if [ -n "$brotli" ]; then
    [ -f "$cache/$sum.br" ] || { "$brotli" -q 11 -c "$file" >"$cache/$sum.br.tmp" && mv "$cache/$sum.br.tmp" "$cache/$sum.br"; }
    cp "$cache/$sum.br" "$file.br"
  fi
}
export -f compress
export cache brotli
find "$new" -type f ! -name '*.png' -print0 | xargs -0 -n 1 -P "$(nproc)" bash -c 'compress "$0"'

rm -rf "$out"
mv "$new" "$out"
touch "$out/.made"
