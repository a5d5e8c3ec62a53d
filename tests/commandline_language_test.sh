#!/usr/bin/env bash
# The command line in the user's language, on the real program without a
# display: --help, the errors and the line that no display can be opened
# come, with LANGUAGE=de and LANGUAGE=zh_CN, exactly as the program's .ts
# files translate them, laid out as in English; without a language they
# are English. --version stays as it is.
# Usage: commandline_language_test.sh QUORVEL TRANSLATIONS_DIR
set -uo pipefail
quorvel=${1:?path of quorvel}
tsdir=${2:?folder of the .ts files}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
fail() { echo "FAIL: $*" >&2; exit 1; }

# run LANGUAGE OUT ERR [args...]: the program without any display; prints
# its status.
run() {
  local lang=$1 out=$2 err=$3 rc=0
  shift 3
  timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG \
    LANGUAGE="$lang" XDG_RUNTIME_DIR="$work/runtime" "$quorvel" "$@" >"$out" 2>"$err" || rc=$?
  echo "$rc"
}

# expected LANG WHAT [REASON]: what the program should print, from the .ts
# file of LANG (English without one): the help, an error, the line that
# no display can be opened (Qt's own REASON in it).
expected() {
  /usr/bin/python3 - "$tsdir" "$@" <<'PY'
import sys, xml.etree.ElementTree as ET
tsdir, lang, what = sys.argv[1:4]
texts = {}
if lang:
    root = ET.parse("%s/quorvel_%s.ts" % (tsdir, lang)).getroot()
    for c in root.iter("context"):
        for m in c.iter("message"):
            texts[(c.findtext("name"), m.findtext("source"))] = m.findtext("translation")
def tr(context, english, *args):
    out = texts.get((context, english)) or english
    # each placeholder once, as the program fills them in
    parts = out.split("%")
    s = parts[0]
    for p in parts[1:]:
        if p[:1].isdigit() and int(p[0]) <= len(args):
            s += args[int(p[0]) - 1] + p[1:]
        else:
            s += "%" + p
    return s
c = lambda english, *args: tr("TCommandLine", english, *args)
if what == "help":
    def options(rows):
        s = ""
        for option, text, *args in rows:
            s += ("  " + option).ljust(21) + c(text, *args).replace("\n", "\n" + " " * 21) + "\n"
        return s
    print(c("Usage: quorvel [OPTION]... [QT-OPTION]...") + "\n" +
          c("Shows how logic gates are built from MOSFET transistors.") + "\n\n" +
          options([("-h, --help", "print this help and exit"), ("-v, --version", "print the version and exit"),
                   ("--why", "show in each gate window every wire's voltage, the\n"
                             "current and why the output is what it is (the key V\n"
                             "in a gate window and Gate > Show why turn it on and off)"),
                   ("--lab", "open the lab: sliders for the inputs, R1 and C_L, the\n"
                             "voltages between the rails, the transfer curve and the\n"
                             "step response (the key L in a gate window, Gate > Lab)")]) +
          "\n" + c("Pictures for worksheets, written without opening a window or a display:") + "\n" +
          options([("--export DIR", "write every gate in every input state into DIR\n"
                                    "(made if missing) as GATE-AB.png, A and B being\n"
                                    "0 (switch open) or 1 (closed); also selector.png,\n"
                                    "GATE-truth-table.csv and GATE-voltages.csv (voltages,\n"
                                    "current and power); print each path written"),
                   ("--format FORMAT", "%1; may be repeated (default %2)",
                    c("%1, %2", "png", c("%1 or %2", "svg", "pdf")), "png"),
                   ("--scale N", "PNG pixels per window pixel, 1 to 4 (default 1)"),
                   ("--gate GATE", "only resistor-nand, resistor-nor, cmos-nand or\n"
                                   "cmos-nor (no selector); may be repeated"),
                   ("--inputs AB", "only input states AB, such as 10; may be repeated"),
                   ("--why", "also GATE-AB-why.png (.svg, .pdf): each picture again\n"
                             "with the voltages, the current and the explanation"),
                   ("--worksheet", "instead of pictures, write GATE-worksheet.pdf (a page\n"
                                   "for each input state to fill in) and GATE-answers.pdf"),
                   ("--paper SIZE", "%1 (default: the locale's paper)", c("%1 or %2", "a4", "letter")),
                   ("--values", "with --worksheet, also ask \"Out = __ V\" and \"I = __ mA\";\n"
                                "the answers fill them in as GATE-voltages.csv has them")]) +
          "\n" + c("Curves and switching times, into the folder of --export:") + "\n" +
          options([("--transfer", "instead of pictures, GATE-transfer.csv: Out and the\n"
                                  "supply current as A, B or both (AB) go from 0 to 5 V;\n"
                                  "and its plots GATE-transfer-A.png (-B, -AB)"),
                   ("--timing", "instead of pictures, GATE-timing.csv: the delay to\n"
                                "Out = 2.5 V and the 10-90 % transition after each\n"
                                "input's step; plots GATE-timing-A-rise.png ..."),
                   ("--r1 OHMS", "R1 of the resistor gates, %1 to %2 (default %3)", "1000", "100000", "10000"),
                   ("--load PF", "the capacitance on Out in pF, 0 to %1 (default 10)", "1000")]) +
          c("Model: each MOSFET follows the square law (level 1), without body effect.") + "\n" +
          c("Its values: beta 2.5 mA/V^2, |V_T| 1 V, lambda 0; supply 5 V; inputs ideal.") + "\n" +
          c("C_L on Out is the only capacitance.") + "\n" +
          c("At 0 and 5 V it agrees with the windows' switch model to the digits shown.") + "\n" +
          "\n" + c("Practice:") + "\n" +
          options([("--practice", "start with practice on: predict each transistor, the\n"
                                  "current and the output, then check (key P, Gate menu)")]) +
          "\n" + c("Qt's own options work as in every Qt program, among them:") + "\n" +
          options([("-platform NAME", "the window system: xcb, wayland or offscreen"),
                   ("-style NAME", "the widget style, such as Fusion"),
                   ("-reverse", "lay the windows out from right to left"),
                   ("-display DISPLAY", "the X server to connect to")]) +
          "\n" + c("The manual page quorvel(1) lists them all."))
elif what == "unknown":
    print("quorvel: " + c("%1; try 'quorvel --help'", c("unknown option '%1'", "--frobnicate")))
elif what == "paper":
    print("quorvel: " + c("%1; try 'quorvel --help'", c("option '%1' works only with --worksheet", "--paper")))
elif what == "format":
    names = c("%1, %2", "png", c("%1 or %2", "svg", "pdf"))
    print("quorvel: " + c("%1; try 'quorvel --help'", c("unknown format '%1' for --format: choose %2", "gif", names)))
elif what == "display":
    f = lambda english, *args: tr("TStartupFailure", english, *args)
    line = f("cannot open a display on the \"%1\" platform: %2", "xcb", sys.argv[4])
    print("quorvel: " + f("%1 (%2)", line, f("%1 is not set", "DISPLAY")))
PY
}

# The reason Qt gives for xcb without DISPLAY, in Qt's own (English) words.
rc=$(run "" "$work/out" "$work/err" -platform xcb)
[ "$rc" = 1 ] || fail "without DISPLAY: status $rc"
reason=$(sed -n 's/^quorvel: cannot open a display on the "xcb" platform: \(.*\) (DISPLAY is not set)$/\1/p' "$work/err")
[ -n "$reason" ] || fail "without DISPLAY, in English: $(cat "$work/err")"

for lang in "" de zh_CN; do
  name=${lang:-English}
  rc=$(run "$lang" "$work/out" "$work/err" --help)
  [ "$rc" = 0 ] && [ ! -s "$work/err" ] || fail "$name --help: status $rc, $(cat "$work/err")"
  expected "$lang" help >"$work/want"
  diff "$work/want" "$work/out" >&2 || fail "$name --help is not as its translation has it"
  [ -z "$lang" ] || ! cmp -s "$work/out" <(expected "" help) || fail "$name --help is English"
  echo "ok $name: --help ($(head -n1 "$work/out"))"

  for args in "unknown --frobnicate" "format --export $work/x --format gif" "paper --paper a4"; do
    # shellcheck disable=SC2086
    rc=$(run "$lang" "$work/out" "$work/err" ${args#* })
    [ "$rc" = 2 ] && [ ! -s "$work/out" ] || fail "$name ${args#* }: status $rc"
    [ "$(cat "$work/err")" = "$(expected "$lang" "${args%% *}")" ] \
      || fail "$name ${args#* }: $(cat "$work/err"), expected $(expected "$lang" "${args%% *}")"
    echo "ok $name: $(cat "$work/err")"
  done

  rc=$(run "$lang" "$work/out" "$work/err" -platform xcb)
  [ "$rc" = 1 ] || fail "$name without DISPLAY: status $rc"
  [ "$(cat "$work/err")" = "$(expected "$lang" display "$reason")" ] \
    || fail "$name without DISPLAY: $(cat "$work/err"), expected $(expected "$lang" display "$reason")"
  echo "ok $name: $(cat "$work/err")"

  rc=$(run "$lang" "$work/out" "$work/err" --version)
  [ "$rc" = 0 ] && [ "$(cat "$work/out")" = "quorvel 1.0" ] || fail "$name --version: $(cat "$work/out")"
done
echo PASS
