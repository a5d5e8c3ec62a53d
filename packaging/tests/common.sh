# Checks shared by the install test and the .deb test: which files an
# install puts where, and that the validators accept them.
#
# Text is searched from variables and here-strings, never through a pipe
# into grep -q: under pipefail the writer, cut off when grep has found
# its line, would turn a match into a failure.
APP_ID=io.github.quorvel.Quorvel

fail() { echo "FAIL: $*" >&2; exit 1; }

# The files an install creates, absolute, for a bin dir and a data dir.
expected_files() {
  local bindir=$1 datadir=$2
  printf '%s\n' \
    "$bindir/quorvel" \
    "$datadir/applications/$APP_ID.desktop" \
    "$datadir/icons/hicolor/scalable/apps/$APP_ID.svg" \
    "$datadir/metainfo/$APP_ID.metainfo.xml" \
    "$datadir/man/man1/quorvel.1.gz" \
    "$datadir/doc/quorvel/copyright" \
    "$datadir/doc/quorvel/changelog.gz" | LC_ALL=C sort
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
  if grep -E -q '(^|[[:space:]])(error|warning):|^[[:space:]]*[EW]: ' <<<"$out"; then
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
  local bin=$1 build=$2 out dynamic
  out=$(ldd "$bin") || fail "ldd $bin failed"
  if grep -q 'not found' <<<"$out"; then
    echo "$out" >&2
    fail "$bin misses libraries"
  fi
  if grep -F -q "$build" <<<"$out"; then
    echo "$out" >&2
    fail "$bin loads libraries from the build tree"
  fi
  dynamic=$(readelf -d "$bin") || fail "readelf -d $bin failed"
  if grep -E -q '\((RPATH|RUNPATH)\)' <<<"$dynamic"; then
    grep -E '\((RPATH|RUNPATH)\)' <<<"$dynamic" >&2
    fail "$bin keeps a run path"
  fi
}

# The installed manual page $1 (gzip -9n, as Debian keeps them): man
# formats it without a warning, its header carries the version that the
# installed program $2 prints, and it shows every option that the
# program's --help names.
check_manpage() {
  local page=$1 bin=$2 warnings help text version opt missing="" manual
  gzip -t "$page" || fail "$page is not gzip data"
  # No file name and no time stamp inside: a rebuild gives the same file.
  if [ "$(od -An -tu1 -j3 -N1 "$page" | tr -d ' ')" != 0 ] ||
     [ "$(od -An -tu4 -j4 -N4 "$page" | tr -d ' ')" != 0 ]; then
    fail "$page keeps a name or time stamp (not gzip -n)"
  fi
  warnings=$(LC_ALL=C man --warnings -l "$page" 2>&1 >/dev/null) || fail "man failed on $page: $warnings"
  [ -z "$warnings" ] || { echo "$warnings" >&2; fail "man --warnings complains about $page"; }
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version) \
    || fail "$bin --version failed"
  manual=$(zcat "$page") || fail "zcat $page failed"
  grep -q "^\\.TH QUORVEL 1 [^ ]* \"$version\"" <<<"$manual" \
    || fail "the header of $page does not name \"$version\": $(grep '^\.TH' <<<"$manual")"
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --help) || fail "$bin --help failed"
  # One paragraph a line, so that no option is hyphenated at a line end.
  text=$(LC_ALL=C MANWIDTH=1000 man -l "$page" 2>/dev/null | col -b)
  for opt in $(echo "$help" | grep -o -E '(^|[[:space:],])--?[a-z][a-z-]*' | sed 's/^[[:space:],]*//' | sort -u); do
    grep -q -E -- "(^|[^a-z-])$opt([^a-z-]|\$)" <<<"$text" || missing+=" $opt"
  done
  [ -z "$missing" ] || fail "options that --help names and $page does not:$missing"
  echo "manual page $page: clean, version $version, every option of --help"
}
