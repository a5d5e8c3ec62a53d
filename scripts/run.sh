#!/usr/bin/env bash
# Sets everything up, builds the program (and nothing else: no tests, no
# benchmarks) and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --target quorvel
exec build/app/quorvel "$@"
