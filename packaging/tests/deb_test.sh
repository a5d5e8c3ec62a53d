#!/usr/bin/env bash
# The .deb: CPack builds it from the build tree; its control fields and
# contents are checked; it is installed with dpkg into a fresh root (its
# own database, nothing of this machine's touched), where the program
# starts on the X server this script runs under, shows its selector and
# ends cleanly from Gate > Exit; then dpkg removes it again.
# Run on an X server of its own (tests/x11/xvfb.sh), with
# QUORVEL_LAYOUTBOXES naming the build's layoutboxes tool.
# Usage: deb_test.sh CPACK BUILD_DIR VERSION BINDIR DATADIR X11_LIB
set -euo pipefail
here=$(dirname "$0")
. "$here/common.sh"
cpack=$1 build=$2 version=$3 bindir=/usr/$4 datadir=/usr/$5 x11lib=$6

tmp=$(mktemp -d)
root=$tmp/root
# The helpers drive whatever $QUORVEL names: the program from the package.
QUORVEL=$root$bindir/quorvel
. "$x11lib"
trap 'cleanup; rm -rf "$tmp"' EXIT

echo "building the package"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/out" >"$tmp/cpack.log" 2>&1 \
  || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
arch=$(dpkg --print-architecture)
deb=$tmp/out/quorvel_${version}_${arch}.deb
[ -f "$deb" ] || { ls -l "$tmp/out" >&2; fail "no $(basename "$deb")"; }

echo "control fields"
dpkg-deb --info "$deb"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
# dpkg-shlibdeps turned the libraries the program links into dependencies.
names=$(echo "$depends" | tr ',|' '\n\n' | sed -E 's/\(.*\)//; s/[[:space:]]//g')
for p in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -F -x -q "$p" <<<"$names" || fail "Depends lacks $p: $depends"
done

# This machine, where the program is shown to run, has every dependency.
IFS=',' read -r -a deps <<<"$depends"
for dep in "${deps[@]}"; do
  ok=""
  IFS='|' read -r -a alts <<<"$dep"
  for alt in "${alts[@]}"; do
    read -r name op ver <<<"$(echo "$alt" | sed -E 's/[()]/ /g')"
    have=$(dpkg-query -W -f='${db:Status-Status} ${Version}\n' "$name" 2>/dev/null \
           | awk '$1 == "installed" { print $2; exit }')
    [ -n "$have" ] || continue
    if [ -z "${op:-}" ] || dpkg --compare-versions "$have" "$op" "$ver"; then ok=1; break; fi
  done
  [ -n "$ok" ] || fail "dependency not met on this machine: $dep"
done

echo "contents"
dpkg-deb --contents "$deb"
contents=$(dpkg-deb --contents "$deb") || fail "dpkg-deb --contents failed"
if [ -n "$(awk '$2 != "root/root"' <<<"$contents")" ]; then
  fail "files in the package not owned by root"
fi

echo "installing into a fresh root"
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
: >"$admin/available"
dpkg_root() {
  dpkg --instdir="$root" --admindir="$admin" --log=/dev/null \
       --force-not-root --force-depends "$@"
}
dpkg_root --install "$deb" >"$tmp/dpkg.log" 2>&1 \
  || { cat "$tmp/dpkg.log" >&2; fail "dpkg --install failed"; }
status=$(dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}${Version}' quorvel)
[ "$status" = "ii $version" ] || fail "package state after install: $status"
check_tree "$root" "$bindir" "$datadir"
check_libraries "$QUORVEL" "$build"
validate_installed "$root" /usr "$datadir"
check_manpage "$root$datadir/man/man1/quorvel.1.gz" "$QUORVEL"

echo "starting the installed program"
mkdir -m 700 "$tmp/runtime"
export XDG_RUNTIME_DIR=$tmp/runtime
start_wm
start_quorvel
menu_exit "$(window_of fQuorvel)"
wait_exit "Gate > Exit"
if [ -s "$WORK/quorvel.log" ]; then
  cat "$WORK/quorvel.log" >&2
  fail "the installed program printed messages"
fi

echo "removing it"
dpkg_root --remove quorvel >"$tmp/dpkg.log" 2>&1 \
  || { cat "$tmp/dpkg.log" >&2; fail "dpkg --remove failed"; }
left=$(cd "$root" && find . \( -path ./var/lib/dpkg -prune \) -o -type f -print)
[ -z "$left" ] || fail "files left after removal: $left"
echo "PASS"
