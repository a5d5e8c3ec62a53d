# The cross-built Qt that scripts/web.sh and scripts/windows.sh build
# with. Sourced by them from the top folder of the tree.

# Unpacks tarball $1 into folder $2-<its sha256>, once per content, and
# prints the Qt folder in it, opt/$3.
unpack_prebuilt_qt() {
  local tarball=$1 sum dir
  sum=$(sha256sum "$tarball" | cut -d' ' -f1)
  dir=$2-${sum:0:12}
  if [ ! -f "$dir/unpacked" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    tar -C "$dir" -xJf "$tarball"
    touch "$dir/unpacked"
  fi
  echo "$dir/opt/$3"
}

# Sets qt to the Qt folder of kind $2 (wasm, mingw; "Qt for $3" to the
# reader), from the first of:
#   $QUORVEL_QT_<KIND>        its tarball, an unpacked tarball or the Qt folder
#   ../shared/$4/$8 (qt6-$2-6.4.2.tar.xz unless given), which must have sha256 $6
#   a tarball built once by tools/build-qt-$2.sh into $7/qt-$2-build
# A tarball is unpacked under $5-<sha256>. $1 names the calling script
# in messages.
find_prebuilt_qt() {
  local script=$1 kind=$2 what=$3 shared=../shared/$4 unpack=$5 sha256=$6 cache=$7
  local given_var=QUORVEL_QT_${kind^^} name=${8:-qt6-$kind-6.4.2.tar.xz} given tarball built
  given=${!given_var:-}
  if [ -n "$given" ]; then
    if [ -f "$given" ]; then
      qt=$(unpack_prebuilt_qt "$(cd "$(dirname "$given")" && pwd)/$(basename "$given")" "$unpack" "qt6-$kind")
    elif [ -d "$given/opt/qt6-$kind" ]; then
      qt=$given/opt/qt6-$kind
    else
      qt=$given
    fi
  elif [ -f "$shared/$name" ]; then
    tarball=$(cd "$shared" && pwd)/$name
    echo "$sha256  $tarball" | sha256sum -c --quiet - ||
      { echo "$script: $tarball is not the Qt build it should be (sha256)" >&2; exit 1; }
    qt=$(unpack_prebuilt_qt "$tarball" "$unpack" "qt6-$kind")
  else
    built=$cache/qt-$kind-build/$name
    if [ ! -f "$built" ]; then
      echo "$script: no Qt for $what at hand; building it from Debian's qt6-base source into $cache" >&2
      bash "tools/build-qt-$kind.sh" "$cache/qt-$kind-build"
    fi
    qt=$(unpack_prebuilt_qt "$built" "$unpack" "qt6-$kind")
  fi
}
