#!/usr/bin/env bash
# Under a dark desktop colour scheme (qt6ct's "darker" palette, set up the
# way a user sets it: QT_QPA_PLATFORMTHEME=qt6ct and its configuration
# file) every text of the program stands out from what lies under it: the
# schematic's names and the memos in the gate windows, the truth table,
# the titles, the selector's label and radio buttons. Measured on
# screenshots of the real program: the contrast ratio (as WCAG defines it)
# between the region's ground, its commonest colour, and its text pixels.
here=$(dirname "$0")
. "$here/lib.sh"

SCHEME=/usr/share/qt6ct/colors/darker.conf
[ -r "$SCHEME" ] || fail "no qt6ct colour scheme at $SCHEME (package qt6ct)"
export XDG_CONFIG_HOME=$WORK/config
mkdir -p "$XDG_CONFIG_HOME/qt6ct"
cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=$SCHEME
custom_palette=true
style=Fusion
EOF

MIN_CONTRAST=4.5  # WCAG's level for normal text
MIN_PIXELS=8      # text pixels with that contrast, at least

# "ratio pixels": the best contrast ratio in region "x y w h" of image $1
# between its commonest colour and any other pixel, and how many pixels
# reach MIN_CONTRAST.
contrast() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- 2>/dev/null |
    awk -v min="$MIN_CONTRAST" '
      function lin(c) { c /= 255; return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4 }
      /^#/ { next }
      {
        match($0, /\([0-9]+,[0-9]+,[0-9]+/)
        split(substr($0, RSTART + 1, RLENGTH - 1), c, ",")
        k = c[1] "," c[2] "," c[3]
        n[k]++
        L[k] = 0.2126 * lin(c[1]) + 0.7152 * lin(c[2]) + 0.0722 * lin(c[3])
      }
      END {
        for (k in n) if (n[k] > most) { most = n[k]; ground = k }
        best = 1; count = 0
        for (k in n) {
          a = L[k]; b = L[ground]
          r = a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05)
          if (r > best) best = r
          if (r >= min) count += n[k]
        }
        printf "%.1f %d\n", best, count
      }'
}

# Checks the texts named $3... of window $1 (role $2): every one must
# have MIN_PIXELS pixels of MIN_CONTRAST against its ground.
check_texts() {
  local w=$1 role=$2 name box ratio count bad=""
  shift 2
  shoot "$w" "$WORK/$role.png"
  for name in "$@"; do
    # The box in the client area, below the menu bar if there is one.
    box=$(layout_box "$role" "$name" | awk -v m="$(window_box "$role" | awk '{ print $5 }')" '{ print $1, $2 + m, $3, $4 }')
    read -r ratio count <<<"$(contrast "$WORK/$role.png" $box)"
    echo "  $role $name: contrast up to $ratio:1, $count pixels at $MIN_CONTRAST:1 or more"
    awk -v r="$ratio" -v c="$count" -v m="$MIN_CONTRAST" -v p="$MIN_PIXELS" 'BEGIN { exit !(r >= m && c >= p) }' ||
      bad+=" $name"
  done
  if [ -n "$bad" ]; then
    cp "$WORK/$role.png" "./failed-dark-$role.png"
    fail "$role: texts hard to read under a dark scheme:$bad (screenshot: $PWD/failed-dark-$role.png)"
  fi
}

# The texts of gate window $1 drawn over the schematic (its plain labels
# and transistor names) and in its own windows.
gate_texts() {
  layout_names "$1" Label | grep -x -E 'Label[0-9]*|laM[0-9]'
  echo stTitle edGate edMosfet StaticText1 sgTruthTable
}

start_wm
start_quorvel QT_QPA_PLATFORMTHEME=qt6ct
sel=$(window_of fQuorvel)
wait_active "$sel"
pointer_away
check_texts "$sel" fQuorvel stTitle Label1 rbGate1 rbGate2 rbGate3 rbGate4
for k in "${!ROLES[@]}"; do
  role=${ROLES[$k]}
  choose_gate "$sel" "$k"
  pointer_away
  w=$(wait_window "$role")
  wait_active "$w"
  # shellcheck disable=SC2046
  check_texts "$w" "$role" $(gate_texts "$role")
done
wmctrl -i -c "$sel"
wait_exit "closing the selector"
echo "PASS"
