# What the tests of the Windows Installer package share. Source it after
# wine.sh and tests/x11/lib.sh (fail, WORK), in a prefix made with
# wine_prefix; then msi_setup ZIP once.

UNINSTALL_KEY='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The zip unpacked into $WORK/zip: the files every install must hold.
msi_setup() {
  prefix=$WINEPREFIX
  unzip -q "$1" -d "$WORK/zip"
  ZIPDIR=$(echo "$WORK/zip"/*)
  SHIPPED=$(cd "$ZIPDIR" && find . -type f | LC_ALL=C sort)
  # Wine points the user's Desktop at the host's home folder: a folder of
  # the prefix's own instead, so that a desktop shortcut stays in it.
  local user
  user=$(wine cmd /c 'echo %USERNAME%' 2>/dev/null | tr -d '\r')
  PROFILE=$prefix/drive_c/users/$user
  rm -f "$PROFILE/Desktop"
  mkdir -p "$PROFILE/Desktop"
  wineserver -w
  # Where the Start-menu shortcut of an ALLUSERS=1 package goes: the
  # common Start menu on Windows, the user's one under Wine.
  START_MENUS=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
               "$PROFILE/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
  DESKTOPS=("$prefix/drive_c/users/Public/Desktop" "$PROFILE/Desktop")
}

# Every file and folder of the prefix but Wine's registry files (looked
# at by grep), for before and after.
prefix_files() {
  (cd "$prefix" && find . -path ./dosdevices -prune -o -print |
    grep -v -x -e './system.reg' -e './user.reg' -e './userdef.reg' | LC_ALL=C sort)
}

unix_path() { echo "$prefix/drive_c/${1#C:\\}" | tr '\\' /; }
win_path() { echo "Z:$(realpath "$1")" | tr / '\\'; }

# Value $2 of the package's Property table ($1).
msi_property() {
  msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v n="$2" '$1 == n { print $2 }'
}

# A GUID {AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE} as Windows Installer
# writes it in its registry keys: each of the first three groups
# reversed, each byte of the last two with its digits swapped.
packed_guid() {
  local g=${1//[\{\}-]/} out="" i
  out=$(rev <<<"${g:0:8}")$(rev <<<"${g:8:4}")$(rev <<<"${g:12:4}")
  for ((i = 16; i < 32; i += 2)); do out+=${g:i+1:1}${g:i:1}; done
  echo "$out"
}

# The Apps & features entries named Quorvel, one key a line.
quorvel_entries() {
  local key
  while read -r key; do
    [ -n "$key" ] || continue
    wine reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r' |
      grep -q -E '^ +DisplayName +REG_SZ +Quorvel$' && echo "$key"
  done < <(wine reg query "$UNINSTALL_KEY" 2>/dev/null | tr -d '\r' | grep -i '^HKEY_LOCAL_MACHINE\\.*\\Uninstall\\.')
  return 0
}

# check_value WHAT KEY NAME WANT: the value is WANT. A value read
# otherwise is read once more, and both reads are shown when it fails.
check_value() {
  local got again
  got=$(reg_value "$2" "$3")
  [ "$got" = "$4" ] && return 0
  wineserver -w
  again=$(reg_value "$2" "$3")
  [ "$again" = "$4" ] && { echo "$1: $3 read once as '$got', then as '$again'" >&2; return 0; }
  fail "$1: $3 is '$again' (read before as '$got'), not '$4'"
}

# The shortcuts named Quorvel.lnk among folders "$@".
shortcuts_in() {
  local d
  for d in "$@"; do
    [ -f "$d/Quorvel.lnk" ] && echo "$d/Quorvel.lnk"
  done
  return 0
}

# check_installed WHAT PACKAGE DIR VERSION DESKTOP(0/1): the files of the
# zip, nothing else, in DIR; one Start-menu shortcut to the program (and
# one on the desktop with DESKTOP=1, none otherwise); one Apps & features
# entry, the package's, with its version, publisher, icon and links.
check_installed() {
  local what=$1 pkg=$2 dir=$3 version=$4 desktop=$5 got f
  [ -d "$dir" ] || fail "$what: no folder $dir"
  got=$(cd "$dir" && find . -type f | LC_ALL=C sort)
  [ "$got" = "$SHIPPED" ] ||
    fail "$what: the folder holds other files than the zip: $(diff <(echo "$SHIPPED") <(echo "$got") || true)"
  for f in $SHIPPED; do
    cmp -s "$ZIPDIR/$f" "$dir/$f" || fail "$what: $f differs from the zip's"
  done
  local windir exe links
  windir=$(echo "C:${dir#"$prefix/drive_c"}" | tr / '\\')
  exe="$windir\\quorvel.exe"
  links=$(shortcuts_in "${START_MENUS[@]}")
  [ "$(echo "$links" | grep -c .)" = 1 ] || fail "$what: Start-menu shortcuts: ${links:-none}"
  grep -a -q -F "$exe" "$links" || fail "$what: the Start-menu shortcut does not lead to $exe"
  links=$(shortcuts_in "${DESKTOPS[@]}")
  if [ "$desktop" = 1 ]; then
    [ "$(echo "$links" | grep -c .)" = 1 ] || fail "$what: desktop shortcuts: ${links:-none}"
    grep -a -q -F "$exe" "$links" || fail "$what: the desktop shortcut does not lead to $exe"
  else
    [ -z "$links" ] || fail "$what: a desktop shortcut though none was asked for: $links"
  fi

  local entries key code
  entries=$(quorvel_entries)
  [ "$(echo "$entries" | grep -c .)" = 1 ] || fail "$what: Apps & features entries: ${entries:-none}"
  code=$(msi_property "$pkg" ProductCode)
  key="$UNINSTALL_KEY\\$code"
  [ "${entries,,}" = "${key,,}" ] || fail "$what: the entry is $entries, not the package's $key"
  local name want
  while IFS='=' read -r name want; do
    check_value "$what" "$key" "$name" "$want"
  done <<EOF
DisplayVersion=$version
Publisher=Quorvel developers
HelpLink=$(msi_property "$pkg" ARPHELPLINK)
InstallLocation=$windir\\
UninstallString=MsiExec.exe /X$code
WindowsInstaller=0x1
NoModify=0x1
EOF
  # The icon Windows Installer keeps for the entry, the package's own.
  local icon
  icon=$(reg_value "HKLM\\Software\\Classes\\Installer\\Products\\$(packed_guid "$code")" ProductIcon)
  [ -n "$icon" ] && [ -f "$(unix_path "$icon")" ] || fail "$what: no product icon ('$icon')"
  echo "$what: the zip's files in $windir, the shortcut(s), the Apps & features entry"
}

# check_removed WHAT BEFORE PACKAGE...: nothing of ours is left: no file
# or folder that was not in the prefix before (BEFORE, from prefix_files)
# but Windows' own C:\windows\Installer, no shortcut, no entry, no
# registry line naming the program or the packages' product and upgrade
# codes (in either form).
check_removed() {
  local what=$1 before=$2 left pkg code
  shift 2
  left=$(diff <(echo "$before") <(prefix_files) | sed -n 's/^> //p' | grep -v -x './drive_c/windows/Installer' || true)
  [ -z "$left" ] || fail "$what: left $left"
  [ -z "$(shortcuts_in "${START_MENUS[@]}" "${DESKTOPS[@]}")" ] || fail "$what: left a shortcut"
  [ -z "$(quorvel_entries)" ] || fail "$what: left the Apps & features entry"
  local -a words=(-e quorvel)
  for pkg in "$@"; do
    for code in "$(msi_property "$pkg" ProductCode)" "$(msi_property "$pkg" UpgradeCode)"; do
      words+=(-e "${code//[\{\}]/}" -e "$(packed_guid "$code")")
    done
  done
  if grep -i -n -F "${words[@]}" "$prefix"/*.reg; then fail "$what: left the registry lines above"; fi
  echo "$what: nothing left"
}
