#!/usr/bin/env bash
# Upgrading the Windows Installer package, in a fresh prefix: a package of
# version 0.9.0 built here from the same install tree with the same
# upgrade code, once installed, is replaced by this version's package: one
# copy of the files, one Start-menu shortcut, one Apps & features entry
# (this version's); the desktop shortcut as the later install asks
# (DESKTOP_SHORTCUT); the folder the earlier one was given (INSTALLFOLDER)
# kept. The 0.9.0 package is refused over this one, leaving it as it was.
# The silent uninstall leaves nothing of either.
#   msi_upgrade_test.sh PACKAGE ZIP TEMPLATE MSI_SCRIPT BUILD_COMMAND...
# BUILD_COMMAND (cmake -D...) with -DVERSION=, -DOUTPUT= and -P MSI_SCRIPT
# builds a package of this build's install tree.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
pkg=$1 zip=$2 template=$3 script=$4
shift 4
for f in "$pkg" "$zip"; do
  [ -f "$f" ] || { echo "no $f: scripts/windows.sh makes it" >&2; exit 1; }
done
. "$here/wine.sh"
wine_prefix "$template"
# lib.sh's helpers (fail, WORK, cleanup) without a program on a desktop.
export QUORVEL=none QUORVEL_LAYOUTBOXES=${QUORVEL_LAYOUTBOXES:?path of the layoutboxes tool}
. "$here/../x11/lib.sh"
. "$here/msi_lib.sh"
trap 'cleanup; wine_cleanup' EXIT
msi_setup "$zip"
version=$(msi_property "$pkg" ProductVersion)
dir="$prefix/drive_c/Program Files/Quorvel"

old=$WORK/quorvel-0.9-win64.msi
"$@" -DVERSION=0.9.0 -DOUTPUT="$old" -P "$script" >"$WORK/build-old.log" 2>&1 ||
  { cat "$WORK/build-old.log" >&2; fail "the 0.9.0 package could not be built"; }
[ "$(msi_property "$old" UpgradeCode)" = "$(msi_property "$pkg" UpgradeCode)" ] || fail "the 0.9.0 package has another UpgradeCode"
[ "$(msi_property "$old" ProductCode)" != "$(msi_property "$pkg" ProductCode)" ] || fail "the 0.9.0 package has the same ProductCode"

# install WHAT PACKAGE [PROPERTY=VALUE...]: silently.
install() {
  local what=$1 package=$2
  shift 2
  wine msiexec /i "$(win_path "$package")" /qn "$@" || fail "$what: msiexec /i ended with status $?"
  wineserver -w
}
uninstall() {
  wine msiexec /x "$(win_path "$pkg")" /qn || fail "$1: msiexec /x ended with status $?"
  wineserver -w
}
# The program is in DIR (prefix path) and nowhere else.
one_copy() {
  local copies
  copies=$(cd "$prefix" && find ./drive_c -iname quorvel.exe)
  [ "$copies" = "./${2#"$prefix"/}/quorvel.exe" ] || fail "$1: the program is at $copies"
}

# Into the default folder, a desktop shortcut asked for by the later
# version only; the earlier version refused over it.
before=$(prefix_files)
install "0.9.0" "$old"
check_installed "0.9.0" "$old" "$dir" 0.9.0 0
install "$version over 0.9.0" "$pkg" DESKTOP_SHORTCUT=1
check_installed "$version over 0.9.0" "$pkg" "$dir" "$version" 1
one_copy "$version over 0.9.0" "$dir"
rc=0
wine msiexec /i "$(win_path "$old")" /qn >/dev/null 2>&1 || rc=$?
wineserver -w
[ "$rc" != 0 ] || fail "0.9.0 over $version was installed"
check_installed "0.9.0 refused over $version" "$pkg" "$dir" "$version" 1
echo "0.9.0 over $version: refused with status $rc"
uninstall "uninstalled after the upgrade"
check_removed "uninstalled after the upgrade" "$before" "$old" "$pkg"

# Into another folder with a desktop shortcut: the later version, given
# neither, goes into the same folder, and the earlier version's desktop
# shortcut goes with it. The folder above the one given stays, as the
# administrator made it.
before=$(prefix_files)
tools=$prefix/drive_c/Tools/Quorvel
install "0.9.0 into C:\Tools\Quorvel" "$old" 'INSTALLFOLDER=C:\Tools\Quorvel' DESKTOP_SHORTCUT=1
check_installed "0.9.0 into C:\Tools\Quorvel" "$old" "$tools" 0.9.0 1
install "$version over it" "$pkg"
check_installed "$version over 0.9.0 in C:\Tools\Quorvel" "$pkg" "$tools" "$version" 0
one_copy "$version over 0.9.0 in C:\Tools\Quorvel" "$tools"
uninstall "uninstalled from C:\Tools\Quorvel"
check_removed "uninstalled from C:\Tools\Quorvel" "$(printf '%s\n./drive_c/Tools\n' "$before" | LC_ALL=C sort)" "$old" "$pkg"
echo "PASS"
