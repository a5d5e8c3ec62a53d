#!/usr/bin/env bash
# The Windows Installer package's tables, read with msiinfo: what makes it
# a per-machine 64-bit package with its name, version and publisher, the
# upgrade code it shares with every version and the major upgrade that
# replaces an earlier version, refuses a later one and removes the old
# one before installing; its folder under Program Files; the desktop
# shortcut only when asked for; and the files of the zip, each once.
#   msi_tables_test.sh PACKAGE ZIP MSI_SCRIPT VERSION
# MSI_SCRIPT (msi.cmake) holds the upgrade code; VERSION is the package's
# (1.0.0).
set -euo pipefail
pkg=$1 zip=$2 script=$3 version=$4
for f in "$pkg" "$zip"; do
  [ -f "$f" ] || { echo "no $f: scripts/windows.sh makes it" >&2; exit 1; }
done
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Table $1 without its three header lines (names, types, key).
table() { msiinfo export "$pkg" "$1" | tr -d '\r' | tail -n +4; }
property() { table Property | awk -F '\t' -v n="$1" '$1 == n { print $2 }'; }

upgrade=$(sed -n 's/^set(upgrade_code \([0-9A-F-]*\))$/{\1}/p' "$script")
[[ $upgrade =~ ^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$ ]] || fail "no upgrade code in $script: '$upgrade'"
while IFS='=' read -r name want; do
  [ "$(property "$name")" = "$want" ] || fail "Property $name is '$(property "$name")', not '$want'"
done <<EOF
ProductName=Quorvel
ProductVersion=$version
Manufacturer=Quorvel developers
UpgradeCode=$upgrade
ALLUSERS=1
ARPPRODUCTICON=quorvel.ico
ARPNOMODIFY=1
EOF
code=$(property ProductCode)
[[ $code =~ ^\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\}$ ]] || fail "ProductCode '$code'"
[ "$code" != "$upgrade" ] || fail "the ProductCode is the UpgradeCode"
[[ $(property ARPHELPLINK) == https://* ]] || fail "ARPHELPLINK '$(property ARPHELPLINK)'"
table Icon | cut -f1 | grep -q -x quorvel.ico || fail "no icon quorvel.ico in the Icon table"
msiinfo suminfo "$pkg" | grep -q -x 'Template: x64;1033' || fail "not a 64-bit package: $(msiinfo suminfo "$pkg" | grep Template)"
echo "Property: ok ($code)"

# The Upgrade table as the major upgrade writes it: earlier versions
# (none at the lower end, this one excluded) found to be removed, and
# later ones found to refuse the install.
want=$(printf '%s\t\t%s\t\t1\t\tWIX_UPGRADE_DETECTED\n%s\t%s\t\t\t2\t\tWIX_DOWNGRADE_DETECTED' \
  "$upgrade" "$version" "$upgrade" "$version")
[ "$(table Upgrade | LC_ALL=C sort)" = "$(echo "$want" | LC_ALL=C sort)" ] ||
  fail "the Upgrade table: $(table Upgrade)"
table LaunchCondition | cut -f1 | grep -q -x 'NOT WIX_DOWNGRADE_DETECTED' || fail "no launch condition against a later version"
# The old version goes before the new one is installed.
seq() { table InstallExecuteSequence | awk -F '\t' -v a="$1" '$1 == a { print $3 }'; }
for a in FindRelatedProducts InstallValidate RemoveExistingProducts InstallInitialize; do
  [ -n "$(seq $a)" ] || fail "no $a in InstallExecuteSequence"
done
[ "$(seq FindRelatedProducts)" -lt "$(seq LaunchConditions)" ] || fail "later versions are looked for after the launch conditions"
[ "$(seq InstallValidate)" -lt "$(seq RemoveExistingProducts)" ] && [ "$(seq RemoveExistingProducts)" -lt "$(seq InstallInitialize)" ] ||
  fail "RemoveExistingProducts is not between InstallValidate and InstallInitialize"
echo "Upgrade: ok"

# C:\Program Files\Quorvel, in the 64-bit Program Files.
table Directory | grep -q -x -F "$(printf 'INSTALLFOLDER\tProgramFiles64Folder\tQuorvel')" ||
  fail "INSTALLFOLDER is not Quorvel in ProgramFiles64Folder: $(table Directory | grep INSTALLFOLDER)"
# Every component 64-bit; the desktop shortcut's only on request.
bad=$(table Component | awk -F '\t' 'int($4 / 256) % 2 == 0 { print $1 }')
[ -z "$bad" ] || fail "32-bit components: $bad"
[ "$(table Component | awk -F '\t' '$1 == "DesktopShortcut" { print $5 }')" = 'DESKTOP_SHORTCUT = 1 OR REMOVE = "ALL"' ] ||
  fail "the desktop shortcut's component is not installed on DESKTOP_SHORTCUT = 1 only"
[ "$(table Shortcut | awk -F '\t' '{ print $1 "," $2 "," $3 "," $5 }' | LC_ALL=C sort)" = \
  "$(printf 'DesktopShortcut,DesktopFolder,Quorvel,[INSTALLFOLDER]quorvel.exe\nStartMenuShortcut,ProgramMenuFolder,Quorvel,[INSTALLFOLDER]quorvel.exe')" ] ||
  fail "the shortcuts: $(table Shortcut)"
echo "Directory, Component, Shortcut: ok"

# The zip's files by name, each once (where each goes is the install
# test's to check).
unzip -q "$zip" -d "$work"
zipped=$(find "$work" -type f -printf '%f\n' | LC_ALL=C sort)
# FileName is "SHORT|long" where the long name does not fit 8.3.
packed=$(table File | awk -F '\t' '{ n = $3; sub(/^[^|]*\|/, "", n); print n }' | LC_ALL=C sort)
[ "$packed" = "$zipped" ] || fail "the File table and the zip differ: $(diff <(echo "$zipped") <(echo "$packed") || true)"
echo "File: the zip's $(echo "$zipped" | wc -l) files"
echo "PASS"
