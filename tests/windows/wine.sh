# Wine for the tests: a fresh prefix for each test, copied from a template
# made once per build folder (making one takes wineboot 10 to 20 s, copying
# it well under a second). Source this, then
#   wine_prefix TEMPLATE_DIR   makes the test's prefix and sets WINEPREFIX
#   wine_cleanup               ends its wineserver and removes it (on exit)

export WINEDEBUG=-all
# Wine would mirror the prefix's Start-menu shortcuts as desktop entries
# in the host user's home (winemenubuilder): a test writes only its prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# Makes the template under $1 unless it is there: a booted prefix with the
# font families the layouts were drawn with (Liberation, metric-compatible
# with Arial, Times New Roman and Courier New, DejaVu, and WenQuanYi for
# Chinese) registered as a Windows PC has its fonts: the files in
# C:\windows\Fonts, named in the registry, where Qt's FreeType font
# database looks for a family's file.
# Wine's font replacements give the Windows names Arial and Courier New
# the Liberation faces as well. The first test to get here makes the
# template, the others wait on the lock.
WINE_SH=$(realpath "${BASH_SOURCE[0]}")
# The font families the Linux build draws with, from the Debian packages
# the tests install (Chinese from WenQuanYi).
WINE_FONT_FAMILIES="Liberation_Sans Liberation_Serif Liberation_Mono DejaVu_Sans DejaVu_Serif DejaVu_Sans_Mono WenQuanYi_Micro_Hei"
wine_template() {
  local dir=$1 stamp
  # Made afresh for another Wine or another recipe.
  stamp="$(wine --version) $(sha256sum "$WINE_SH" | cut -c1-16)"
  mkdir -p "$dir"
  (
    flock 9
    [ -f "$dir/ready" ] && [ "$(cat "$dir/ready")" = "$stamp" ] && exit 0
    rm -rf "$dir/prefix" "$dir/ready"
    export WINEPREFIX=$dir/prefix
    # No display: the prefix is made without Wine's desktop window.
    env -u DISPLAY wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; exit 1; }
    # The boot goes on after wineboot returns, and would undo what is
    # written into the registry meanwhile.
    wineserver -w
    local reg=$dir/fonts.reg family file name
    printf 'Windows Registry Editor Version 5.00\r\n\r\n' >"$reg"
    printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\Fonts]\r\n' >>"$reg"
    for family in $WINE_FONT_FAMILIES; do
      while IFS=: read -r file name; do
        [ -n "$file" ] || continue
        cp "$file" "$WINEPREFIX/drive_c/windows/Fonts/"
        printf '"%s (TrueType)"="%s"\r\n' "${name%%,*}" "$(basename "$file")" >>"$reg"
      done < <(fc-list -f '%{file}:%{fullname}\n' ":family=${family//_/ }")
    done
    printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n' >>"$reg"
    printf '"Arial"="Liberation Sans"\r\n"Courier New"="Liberation Mono"\r\n' >>"$reg"
    env -u DISPLAY wine regedit /S "$(echo "Z:$reg" | tr / '\\')" >/dev/null 2>&1
    wineserver -w
    wine reg query 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v 'Liberation Sans (TrueType)' >/dev/null 2>&1 ||
      { echo "the fonts could not be registered in the Wine prefix" >&2; exit 1; }
    wineserver -w
    echo "$stamp" >"$dir/ready"
  ) 9>"$dir/lock"
}

WINE_PREFIX_DIR=""
wine_cleanup() {
  if [ -n "$WINE_PREFIX_DIR" ]; then
    WINEPREFIX=$WINE_PREFIX_DIR wineserver -k 2>/dev/null || true
    rm -rf "$WINE_PREFIX_DIR"
  fi
}

wine_prefix() {
  wine_template "$1" || return 1
  # Beside the template, in the build folder: a test that CTest ends at its
  # time-out leaves its prefix there, not in /tmp.
  mkdir -p "$1/../wine-prefixes"
  WINE_PREFIX_DIR=$(mktemp -d "$(realpath "$1/../wine-prefixes")/XXXXXX")
  cp -a "$1/prefix/." "$WINE_PREFIX_DIR/"
  export WINEPREFIX=$WINE_PREFIX_DIR
  # Qt's offscreen platform on Windows reads fonts from one folder only
  # (Qt's own lib/fonts, which has none): one with the families the Linux
  # build finds.
  if [ "${QT_QPA_PLATFORM:-}" = offscreen ] && [ -z "${QT_QPA_FONTDIR:-}" ]; then
    mkdir -p "$WINEPREFIX/drive_c/fonts"
    local family
    for family in $WINE_FONT_FAMILIES; do
      fc-list -f '%{file}\n' ":family=${family//_/ }" | xargs -r ln -sf -t "$WINEPREFIX/drive_c/fonts"
    done
    export QT_QPA_FONTDIR='C:\fonts'
  fi
  # Wine keeps the host's QT_ variables from Windows programs (they would
  # steer a Windows Qt wrongly) and passes WINEQT_... as QT_...: the
  # settings a test makes for the program must go that way.
  local v
  for v in $(compgen -e QT_); do
    export "WINE$v=${!v}"
  done
}

# Prints "ROLE=WxH ..." for quorvel.sh: each window's client size, its
# menu bar included, as the program designs it (the Linux build's
# layoutboxes tool, QUORVEL_LAYOUTBOXES), times $1 (default 1), by which
# the Windows build's windows, which carry no role, are told apart.
wine_role_sizes() {
  local boxes
  boxes=$(env -u DISPLAY -u WAYLAND_DISPLAY "${QUORVEL_LAYOUTBOXES:?path of the layoutboxes tool}" 2>/dev/null) ||
    { echo "$QUORVEL_LAYOUTBOXES failed" >&2; return 1; }
  awk -v f="${1:-1}" '$1 == "window" { printf "%s=%dx%d ", $2, f * $5, f * ($6 + $7) } END { print "" }' <<<"$boxes"
}

# Value $2 of registry key $1, as reg query prints it. Under a heavy
# load a reg query now and then reads nothing although the value is
# there (the next one reads it): a read that fails is made again.
reg_value() {
  local out try
  for try in 1 2 3; do
    out=$(wine reg query "$1" /v "$2" 2>/dev/null) && [ -n "$out" ] && break
    wineserver -w
  done
  tr -d '\r' <<<"$out" | awk -v n="$2" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'
}
