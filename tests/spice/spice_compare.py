#!/usr/bin/env python3
"""The lab's tables against ngspice on the same netlists.

For every gate, quorvel --export --transfer (R1 10 kOhm and 2.2 kOhm) and
--timing (the defaults; R1 47 kOhm with 47 pF; 220 pF) against ngspice's
level-1 MOSFETs in batch mode: Out within 10 mV, the supply current
within 1 %, delays and transition times within 3 %. Where the lab finds
Out open over a range (both networks saturated at one current, lambda 0)
the simulator's Out must lie in that range: there its own leakages decide.

Usage: spice_compare.py QUORVEL SPICEDECK NGSPICE
"""
import csv
import os
import subprocess
import sys
import tempfile

GATES = ["resistor-nand", "resistor-nor", "cmos-nand", "cmos-nor"]
quorvel, spicedeck, ngspice = sys.argv[1:4]
work = tempfile.mkdtemp()
worst = {"out": 0.0, "current": 0.0, "delay": 0.0, "transition": 0.0}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def lab_tables(kind, *options):
    folder = os.path.join(work, kind + "-" + "-".join(options).replace("-", ""))
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_RUNTIME_DIR=work)
    env.pop("DISPLAY", None)
    subprocess.run([quorvel, "--export", folder, "--" + kind, "--format", "svg", *options], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    return {g: list(csv.DictReader(open(os.path.join(folder, f"{g}-{kind}.csv")))) for g in GATES}


def simulate(*deck_args):
    """ngspice's columns from the deck spicedeck writes: rows of floats."""
    deck = subprocess.run([spicedeck, *deck_args], check=True, capture_output=True, text=True).stdout
    run = tempfile.mkdtemp(dir=work)
    with open(os.path.join(run, "deck.cir"), "w") as f:
        f.write(deck)
    subprocess.run([ngspice, "-b", "deck.cir"], cwd=run, check=True, capture_output=True, timeout=120)
    with open(os.path.join(run, "spice.out")) as f:
        return [[float(x) for x in line.split()] for line in f if line.strip()]


def open_points(gate, sweep, ohms):
    lines = subprocess.run([spicedeck, gate, "open", sweep, str(ohms)], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    return {round(float(v[0]), 4): (float(v[1]), float(v[2])) for v in (l.split() for l in lines) if v}


def compare_transfer(ohms):
    tables = lab_tables("transfer", "--r1", str(ohms))
    for gate in GATES:
        for sweep in ["A", "B", "AB"]:
            rows = [r for r in tables[gate] if r["Sweep"] == sweep]
            spice = simulate(gate, "dc", sweep, str(ohms))
            opened = open_points(gate, sweep, ohms)
            if len(spice) != len(rows):
                fail(f"{gate} {sweep}: {len(spice)} points from ngspice, {len(rows)} in the table")
            for row, (vin, out, _, amps) in zip(rows, spice):
                at = float(row["A (V)"] if sweep != "B" else row["B (V)"])
                if abs(at - vin) > 1e-9:
                    fail(f"{gate} {sweep}: ngspice at {vin}, the table at {at}")
                lab_out, lab_ma, spice_ma = float(row["Out (V)"]), float(row["Current (mA)"]), -amps * 1e3
                where = f"{gate} sweep {sweep} at {at:.2f} V, R1 {ohms} Ohm"
                if at in opened:
                    low, high = opened[at]
                    if not low - 0.01 <= out <= high + 0.01:
                        fail(f"{where}: ngspice's Out {out:.4f} V outside the open range {low:.4f}..{high:.4f} V")
                else:
                    if abs(lab_out - out) > 0.010:
                        fail(f"{where}: Out {lab_out:.4f} V, ngspice {out:.4f} V")
                    worst["out"] = max(worst["out"], abs(lab_out - out))
                # The table's four decimals of mA: 0.05 uA of rounding.
                if abs(lab_ma - spice_ma) > 0.01 * abs(spice_ma) + 0.00006:
                    fail(f"{where}: current {lab_ma:.4f} mA, ngspice {spice_ma:.6f} mA")
                if abs(spice_ma) > 0.01:
                    worst["current"] = max(worst["current"], abs(lab_ma - spice_ma) / abs(spice_ma))
            print(f"ok {gate} sweep {sweep}, R1 {ohms} Ohm: {len(rows)} points, {len(opened)} open")


def crossing(samples, level):
    for (t0, v0), (t1, v1) in zip(samples, samples[1:]):
        if (v0 - level) * (v1 - level) <= 0 and v0 != v1:
            return t0 + (level - v0) / (v1 - v0) * (t1 - t0)
    return None


def compare_timing(ohms, picofarads):
    tables = lab_tables("timing", "--r1", str(ohms), "--load", str(picofarads))
    for gate in GATES:
        for row in tables[gate]:
            lab = {k: float(row[k]) for k in ["Out from (V)", "Out to (V)", "Delay (ns)", "Transition (ns)"]}
            stop = 3e-9 * (lab["Delay (ns)"] + lab["Transition (ns)"])
            spice = simulate(gate, "tran", row["Input"], row["Edge"], str(ohms), str(picofarads * 1e-12), str(stop))
            samples = [(r[0], r[1]) for r in spice]
            start, end = samples[0][1], samples[-1][1]
            where = f"{gate} {row['Input']} {row['Edge']}, R1 {ohms} Ohm, C_L {picofarads} pF"
            # ngspice's end after three of the lab's delay and transition
            # times is within a few mV of the DC level after.
            if abs(start - lab["Out from (V)"]) > 0.010 or abs(end - lab["Out to (V)"]) > 0.010:
                fail(f"{where}: Out from {start:.4f} to {end:.4f} V, the table {lab['Out from (V)']} "
                     f"to {lab['Out to (V)']}")
            way = lab["Out to (V)"] - lab["Out from (V)"]
            delay = crossing(samples, 2.5)
            t10 = crossing(samples, lab["Out from (V)"] + 0.1 * way)
            t90 = crossing(samples, lab["Out from (V)"] + 0.9 * way)
            if None in (delay, t10, t90):
                fail(f"{where}: ngspice's Out does not cross its levels")
            for name, mine, theirs in [("delay", lab["Delay (ns)"], delay * 1e9),
                                       ("transition", lab["Transition (ns)"], (t90 - t10) * 1e9)]:
                difference = abs(mine - theirs) / theirs
                if difference > 0.03:
                    fail(f"{where}: {name} {mine:.3f} ns, ngspice {theirs:.3f} ns")
                worst[name] = max(worst[name], difference)
        print(f"ok {gate} timing, R1 {ohms} Ohm, C_L {picofarads} pF")


for ohms in [10000, 2200]:
    compare_transfer(ohms)
for ohms, picofarads in [(10000, 10), (47000, 47), (10000, 220)]:
    compare_timing(ohms, picofarads)
print("worst differences: Out {:.2f} mV, current {:.3f} %, delay {:.3f} %, transition {:.3f} %".format(
    worst["out"] * 1e3, worst["current"] * 100, worst["delay"] * 100, worst["transition"] * 100))
print("PASS")
