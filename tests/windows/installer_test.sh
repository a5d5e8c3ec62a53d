#!/usr/bin/env bash
# The installer as school IT deploys it, in a fresh prefix, on a virtual X
# server (tests/x11/xvfb.sh):
# a silent per-user install puts the files of the portable zip, the
# uninstaller, the Start-menu shortcut and the Apps & features entry in
# place, with no administrator rights asked for; the installed program
# starts and ends with status 0 on Ctrl+Q; installing again replaces it in
# place; the silent uninstall leaves nothing but the folder in %TEMP% the
# uninstaller ran from, which Windows deletes at the next restart. Then
# the same for /AllUsers into Program Files and for another folder (/D=).
#   installer_test.sh SETUP ZIP TEMPLATE (QUORVEL_LAYOUTBOXES: the Linux build's tool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$1 zip=$2 template=$3
for f in "$setup" "$zip"; do
  [ -f "$f" ] || { echo "no $f: run cpack in the build folder (scripts/windows.sh does)" >&2; exit 1; }
done
. "$here/wine.sh"
wine_prefix "$template"
prefix=$WINEPREFIX
sizes=$(wine_role_sizes)
export QUORVEL=$here/quorvel.sh QUORVEL_WINEPREFIX=$prefix QUORVEL_ROLE_SIZES=$sizes
. "$here/../x11/lib.sh"
trap 'cleanup; wine_cleanup' EXIT

unzip -q "$zip" -d "$WORK/zip"
shipped=$(cd "$WORK/zip"/* && find . -type f | LC_ALL=C sort)
user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
profile=$prefix/drive_c/users/$user
wineserver -w
unix_path() { echo "$prefix/drive_c/${1#C:\\}" | tr '\\' /; }

# Everything in the prefix but Wine's own registry files, for before/after.
files() { (cd "$prefix" && find . -path ./dosdevices -prune -o -print | grep -v -x -e './system.reg' -e './user.reg' -e './userdef.reg' | LC_ALL=C sort); }

# Value $2 of the program's Apps & features key in hive $1 (HKCU, HKLM).
value() { reg_value "$1\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvel" "$2"; }

# install MODE DIR SHORTCUTS HIVE [ARGS...]: a silent install and all the
# checks, then the installed program started and ended.
install_and_check() {
  local what=$1 dir=$2 links=$3 hive=$4
  shift 4
  echo "$what: installing silently"
  wine "$setup" /S "$@"
  wineserver -w
  [ -d "$dir" ] || fail "$what: no folder $dir"
  local got
  got=$(cd "$dir" && find . -type f | LC_ALL=C sort)
  [ "$got" = "$(printf '%s\n./Uninstall.exe' "$shipped" | LC_ALL=C sort)" ] ||
    fail "$what: the folder holds other files than the zip and Uninstall.exe: $(diff <(echo "$shipped") <(echo "$got") || true)"
  local f
  for f in $shipped; do
    cmp -s "$WORK/zip"/*/"$f" "$dir/$f" || fail "$what: $f differs from the zip's"
  done
  [ -f "$links/Quorvel.lnk" ] || fail "$what: no shortcut in $links"
  local windir
  windir=$(value "$hive" InstallLocation)
  [ "$(unix_path "$windir")" = "$dir" ] || fail "$what: InstallLocation is $windir"
  [ "$(value "$hive" DisplayName)" = Quorvel ] || fail "$what: DisplayName $(value "$hive" DisplayName)"
  [ "$(value "$hive" DisplayVersion)" = "${QUORVEL_VERSION:?the project version}" ] || fail "$what: DisplayVersion $(value "$hive" DisplayVersion)"
  [ "$(value "$hive" Publisher)" = "Quorvel developers" ] || fail "$what: Publisher $(value "$hive" Publisher)"
  [ "$(value "$hive" DisplayIcon)" = "$windir\\quorvel.exe,0" ] || fail "$what: DisplayIcon $(value "$hive" DisplayIcon)"
  [ "$(value "$hive" UninstallString)" = "\"$windir\\Uninstall.exe\"" ] || fail "$what: UninstallString $(value "$hive" UninstallString)"
  [ "$(value "$hive" QuietUninstallString)" = "\"$windir\\Uninstall.exe\" /S" ] ||
    fail "$what: QuietUninstallString $(value "$hive" QuietUninstallString)"
  [ "$(value "$hive" NoModify)" = 0x1 ] || fail "$what: NoModify $(value "$hive" NoModify)"
  [ "$(value "$hive" NoRepair)" = 0x1 ] || fail "$what: NoRepair $(value "$hive" NoRepair)"
  local kib want
  kib=$(($(value "$hive" EstimatedSize)))
  want=$(du -sk "$dir" | cut -f1)
  [ "$kib" -gt $((want * 9 / 10)) ] && [ "$kib" -lt $((want * 11 / 10)) ] ||
    fail "$what: EstimatedSize $kib KiB for $want KiB installed"
  echo "$what: files, shortcut and Apps & features entry in place"

  QUORVEL_EXE=$dir/quorvel.exe start_quorvel
  local sel
  sel=$(window_of fQuorvel)
  wait_active "$sel"
  xdotool key ctrl+q
  wait_exit "Ctrl+Q in the installed program"
  wineserver -w
  echo "$what: the installed program started and ended with status 0"
}

uninstall_and_check() {
  local what=$1 dir=$2 links=$3 hive=$4 before=$5
  echo "$what: uninstalling silently"
  wine "$dir/Uninstall.exe" /S
  # The uninstaller runs on from a copy of itself: until every Wine
  # process of the prefix has ended.
  wineserver -w
  [ ! -e "$dir" ] || fail "$what: left $(cd "$dir" && find . | tr '\n' ' ')"
  [ ! -e "$links/Quorvel.lnk" ] || fail "$what: left the shortcut"
  if wine reg query "$hive\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quorvel" >/dev/null 2>&1; then
    fail "$what: left the Apps & features entry"
  fi
  if grep -i -n quorvel "$prefix"/*.reg; then fail "$what: left the registry lines above"; fi
  local left own
  left=$(diff <(echo "$before") <(files) | sed -n 's/^> //p' || true)
  # The one thing every NSIS uninstaller leaves: the folder in %TEMP% it
  # ran from (a copy of itself, so that it could delete Uninstall.exe),
  # marked for deletion at the next restart.
  own=$(echo "$left" | grep -x "\./drive_c/users/$user/Temp/~nsu[^/]*\.tmp\(/.*\)\?" || true)
  left=$(echo "$left" | grep -v -x -F "$own" || true)
  [ -z "$left" ] || fail "$what: left $left"
  echo "$what: nothing left but the uninstaller's own folder in %TEMP%:" $own
}

start_wm
local_programs=$profile/AppData/Local/Programs
before=$(files)
peruser_links="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
install_and_check "per user" "$local_programs/Quorvel" "$peruser_links" HKCU
install_and_check "per user, over the installed copy" "$local_programs/Quorvel" "$peruser_links" HKCU
# The per-user programs folder is Windows' own (it holds every per-user
# program); the installer made it in this fresh prefix, and it stays.
before=$(printf '%s\n%s\n' "$before" "./drive_c/users/$user/AppData/Local/Programs" | LC_ALL=C sort)
uninstall_and_check "per user" "$local_programs/Quorvel" "$peruser_links" HKCU "$before"

before=$(files)
install_and_check "all users" "$prefix/drive_c/Program Files/Quorvel" \
  "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM /AllUsers
[ ! -e "$local_programs/Quorvel" ] || fail "all users: installed per user as well"
uninstall_and_check "all users" "$prefix/drive_c/Program Files/Quorvel" \
  "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM "$before"

before=$(files)
install_and_check "another folder" "$prefix/drive_c/Tools/Quorvel" "$peruser_links" HKCU '/D=C:\Tools\Quorvel'
uninstall_and_check "another folder" "$prefix/drive_c/Tools/Quorvel" "$peruser_links" HKCU \
  "$(printf '%s\n%s\n' "$before" "./drive_c/Tools" | LC_ALL=C sort)"
echo "PASS"
