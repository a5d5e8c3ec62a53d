# Wine for the tests: a fresh prefix for each test, copied from a template
# made once per build folder (making one takes wineboot 10 to 20 s, copying
# it well under a second). Source this; it sets WINEPREFIX and WINEDEBUG and
# ends the prefix's wineserver on exit.
#   wine_prefix TEMPLATE_DIR

export WINEDEBUG=-all

# Makes the template under $1 unless it is there: a booted prefix in which
# the Windows font names resolve to Debian's metric-compatible fonts, through
# Wine's font replacements (Wine reads the host's fonts through fontconfig,
# so the Liberation families are there under their own names as well). The
# first test to get here makes it, the others wait on the lock.
wine_template() {
  local dir=$1
  mkdir -p "$dir"
  (
    flock 9
    [ -f "$dir/ready" ] && [ "$(cat "$dir/ready")" = "$(wine --version)" ] && exit 0
    rm -rf "$dir/prefix" "$dir/ready"
    export WINEPREFIX=$dir/prefix WINEDEBUG=-all
    # No display: the prefix is made without Wine's desktop window.
    env -u DISPLAY wineboot -i >"$dir/wineboot.log" 2>&1 || { cat "$dir/wineboot.log" >&2; exit 1; }
    local key='HKCU\Software\Wine\Fonts\Replacements'
    env -u DISPLAY wine reg add "$key" /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
    env -u DISPLAY wine reg add "$key" /v "Courier New" /d "Liberation Mono" /f >/dev/null 2>&1
    wineserver -w
    wine --version >"$dir/ready"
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
  WINE_PREFIX_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-wine.XXXXXX")
  cp -a "$1/prefix/." "$WINE_PREFIX_DIR/"
  export WINEPREFIX=$WINE_PREFIX_DIR
  # Wine keeps the host's QT_ variables from Windows programs (they would
  # steer a Windows Qt wrongly) and passes WINEQT_... as QT_...: the
  # settings a test makes for the program must go that way.
  local v
  # Qt's offscreen platform on Windows reads fonts from one folder only
  # (Qt's own lib/fonts, which has none): one with the families the Linux
  # build finds, Liberation and DejaVu.
  if [ -z "${QT_QPA_FONTDIR:-}" ]; then
    mkdir -p "$WINEPREFIX/drive_c/fonts"
    local family
    for family in "Liberation Sans" "Liberation Serif" "Liberation Mono" "DejaVu Sans" "DejaVu Serif" "DejaVu Sans Mono"; do
      fc-list -f '%{file}\n' "$family" | xargs -r ln -sf -t "$WINEPREFIX/drive_c/fonts"
    done
    export QT_QPA_FONTDIR='C:\fonts'
  fi
  for v in $(compgen -e QT_); do
    export "WINE$v=${!v}"
  done
}
