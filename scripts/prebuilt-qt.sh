# The Qt that scripts/web.sh and scripts/windows.sh cross-build with, and
# where it comes from. Sourced by them, and by tools/qt-source.sh and the
# two tools/build-qt-*.sh that build it.

# Defaults: the one place that names the Qt of the cross builds.
QT_VERSION=6.4.2
# Debian's qt6-base source package of that version, built by tools/build-qt-*.sh.
QT_DEBIAN_SOURCE=qt6-base=$QT_VERSION+dfsg-10
QT_DEBIAN_ORIG=qt6-base_$QT_VERSION+dfsg.orig.tar.xz
QT_SOURCE_FOLDER=qtbase-everywhere-src-$QT_VERSION
# Where ready tarballs are looked for (relative to the top of the tree):
# $QT_PREBUILT/web/ and $QT_PREBUILT/windows/.
QT_PREBUILT=${QUORVEL_QT_PREBUILT:-../shared}
# The tarballs' checksums, one for each kind.
# (wasm: Qt built for size, tools/build-qt-wasm.sh says without what)
QT_WASM_SHA256=801d34d793b4454732a9e5aaec63bd3166ee264574e497fdd063c10223ea80d1
QT_MINGW_SHA256=a151708c429e060303648768e148885ec2571fadef15d6c923aa446113be42bc
# Where a Qt built here is kept, once, across clones.
QT_CACHE=${XDG_CACHE_HOME:-$HOME/.cache}/quorvel

# The name of the tarball of kind $1 (wasm, mingw).
qt_tarball_name() {
  case "$1" in
    wasm) echo "qt6-wasm-$QT_VERSION-small-2.tar.xz" ;;
    *) echo "qt6-$1-$QT_VERSION.tar.xz" ;;
  esac
}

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

# Sets qt to the Qt folder of kind $1 (wasm: Qt for WebAssembly, mingw: Qt
# for MinGW), from the first of:
#   $QUORVEL_QT_<KIND>        its tarball, an unpacked tarball or the Qt folder
#   $QT_PREBUILT/<web|windows>/qt6-<kind>-$QT_VERSION.tar.xz, sha256 checked
#   a tarball built once by tools/build-qt-<kind>.sh into $QT_CACHE/qt-<kind>-build
# A tarball is unpacked under build-web/qt/ (wasm: a clone keeps to its
# own folder) or $QT_CACHE (mingw). Run from the top of the tree.
find_prebuilt_qt() {
  local kind=$1 script what shared unpack sha256
  script=$(basename "$0")
  case "$kind" in
    wasm) what=WebAssembly shared=$QT_PREBUILT/web unpack=$PWD/build-web/qt/qt6-wasm-$QT_VERSION
          sha256=$QT_WASM_SHA256 ;;
    mingw) what=MinGW shared=$QT_PREBUILT/windows unpack=$QT_CACHE/qt6-mingw-$QT_VERSION
           sha256=$QT_MINGW_SHA256 ;;
    *) echo "find_prebuilt_qt: no Qt of kind '$kind'" >&2; exit 2 ;;
  esac
  local given_var=QUORVEL_QT_${kind^^} name given tarball built
  name=$(qt_tarball_name "$kind")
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
    built=$QT_CACHE/qt-$kind-build/$name
    if [ ! -f "$built" ]; then
      echo "$script: no Qt for $what at hand; building it from Debian's qt6-base source into $QT_CACHE" >&2
      bash "tools/build-qt-$kind.sh" "$QT_CACHE/qt-$kind-build"
    fi
    qt=$(unpack_prebuilt_qt "$built" "$unpack" "qt6-$kind")
  fi
}
