# Checks shared by the install test and the .deb test: which files an
# install puts where, and that the validators accept them.
APP_ID=io.github.quorvel.Quorvel

fail() { echo "FAIL: $*" >&2; exit 1; }

# The files an install creates, absolute, for a bin dir and a data dir.
expected_files() {
  local bindir=$1 datadir=$2
  printf '%s\n' \
    "$bindir/quorvel" \
    "$datadir/applications/$APP_ID.desktop" \
    "$datadir/icons/hicolor/scalable/apps/$APP_ID.svg" \
    "$datadir/metainfo/$APP_ID.metainfo.xml" | LC_ALL=C sort
}

# Every file under $root (leaving out dpkg's own database) is one of the
# expected ones, each expected one is there, and only the program is
# executable.
check_tree() {
  local root=$1 bindir=$2 datadir=$3 f
  local want got
  want=$(expected_files "$bindir" "$datadir")
  got=$(cd "$root" && find . \( -path ./var/lib/dpkg -prune \) -o \( -type f -o -type l \) -print \
        | sed 's|^\.||' | LC_ALL=C sort)
  if [ "$want" != "$got" ]; then
    echo "expected files:" >&2; echo "$want" >&2
    echo "installed files:" >&2; echo "$got" >&2
    fail "the installed files differ from the expected ones"
  fi
  [ -x "$root$bindir/quorvel" ] || fail "$bindir/quorvel is not executable"
  for f in $(expected_files "$bindir" "$datadir" | grep -v "^$bindir/"); do
    [ ! -x "$root$f" ] || fail "$f is executable"
    [ -s "$root$f" ] || fail "$f is empty"
  done
}

# Runs a validator; it must succeed and report no error or warning
# (hints, infos and pedantic notes are shown but allowed).
validate() {
  local out rc=0
  out=$("$@" 2>&1) || rc=$?
  echo "\$ $*"
  echo "$out"
  [ "$rc" -eq 0 ] || fail "$1 exited with status $rc"
  if echo "$out" | grep -E -q '(^|[[:space:]])(error|warning):|^[[:space:]]*[EW]: '; then
    fail "$1 reported errors or warnings"
  fi
}

# The desktop entry and the metainfo as installed under $root.
validate_installed() {
  local root=$1 prefix=$2 datadir=$3
  validate desktop-file-validate "$root$datadir/applications/$APP_ID.desktop"
  validate appstreamcli validate --no-net "$root$datadir/metainfo/$APP_ID.metainfo.xml"
  # Also finds the desktop entry the metainfo's launchable names.
  validate appstreamcli validate-tree --no-net "$root$prefix"
}

# The installed program loads only system libraries: no library missing,
# no run path, nothing from the build or source tree.
check_libraries() {
  local bin=$1 build=$2 out
  out=$(ldd "$bin") || fail "ldd $bin failed"
  if echo "$out" | grep -q 'not found'; then
    echo "$out" >&2
    fail "$bin misses libraries"
  fi
  if echo "$out" | grep -F -q "$build"; then
    echo "$out" >&2
    fail "$bin loads libraries from the build tree"
  fi
  if readelf -d "$bin" | grep -E -q '\((RPATH|RUNPATH)\)'; then
    readelf -d "$bin" | grep -E '\((RPATH|RUNPATH)\)' >&2
    fail "$bin keeps a run path"
  fi
}
