#!/usr/bin/env bash
# The program configures and builds with a C++20 compiler, CMake and Qt
# Widgets alone: Google Benchmark and the tools the tests and the package
# use (Xvfb, weston, lintian, ...) are made unfindable. With the tests or
# the benchmarks asked for, the same tree refuses to configure, naming
# what is missing, instead of quietly leaving them out.
#
#   configure_anywhere_test.sh <source> <work folder> <cmake> <generator>
set -euo pipefail
src=$1 work=$2 cmake=$3 generator=$4

rm -rf "$work"
mkdir -p "$work/bin"
hidden=" xvfb-run Xvfb xauth weston lintian desktop-file-validate appstreamcli dbus-run-session clang-format-14 valgrind openbox xdotool man "
for tool in /usr/bin/* /usr/local/bin/*; do
  [[ -e $tool ]] || continue
  name=${tool##*/}
  [[ $hidden == *" $name "* || -e $work/bin/$name ]] || ln -s "$tool" "$work/bin/$name"
done
declare -A real
for name in $hidden; do real[$name]=$(command -v "$name" || true); done
export PATH=$work/bin
for name in $hidden; do
  if command -v "$name" >/dev/null; then echo "FAIL: $name is still on PATH"; exit 1; fi
done

# CMake looks for programs in the system's folders too, not only on PATH:
# it is told to pass those by.
unfindable=(-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  "-DCMAKE_IGNORE_PATH=/usr/bin;/bin;/usr/sbin;/sbin;/usr/local/bin;/usr/local/sbin")

echo "== the program alone"
"$cmake" -S "$src" -B "$work/program" -G "$generator" -DBUILD_TESTING=OFF "${unfindable[@]}"
"$cmake" --build "$work/program" -j"$(nproc)"
version=$(QT_QPA_PLATFORM=offscreen "$work/program/app/quorvel" --version)
[[ $version == "quorvel "* ]] || { echo "FAIL: --version printed '$version'"; exit 1; }

# Asked for, the tests and the benchmarks need their tools: configuring
# fails and says which.
expect_refusal() {
  local what=$1 pattern=$2
  shift 2
  echo "== $what"
  if "$cmake" -S "$src" -B "$work/$what" -G "$generator" "${unfindable[@]}" "$@" >"$work/$what.log" 2>&1; then
    cat "$work/$what.log"
    echo "FAIL: $what configured without its tools"
    exit 1
  fi
  if ! grep -E -q "$pattern" "$work/$what.log"; then
    cat "$work/$what.log"
    echo "FAIL: $what did not name what is missing ($pattern)"
    exit 1
  fi
  grep -E -m1 "$pattern" "$work/$what.log"
}
# Each tool the tests need, missing alone, stops the configure by name.
required=(Xvfb:XVFB xauth:XAUTH dbus-run-session:DBUS_RUN_SESSION weston:WESTON lintian:LINTIAN
  desktop-file-validate:DESKTOP_FILE_VALIDATE appstreamcli:APPSTREAMCLI clang-format-14:CLANG_FORMAT)
for pair in "${required[@]}"; do
  tool=${pair%%:*} variable=${pair#*:}
  for other in "${required[@]}"; do
    other=${other%%:*}
    [[ $other == "$tool" || -e $work/bin/$other ]] || ln -s "${real[$other]:?$other is not installed}" "$work/bin/$other"
  done
  rm -f "$work/bin/$tool"
  expect_refusal "tests-without-$tool" "Could not find $variable " -DBUILD_TESTING=ON
done
for pair in "${required[@]}"; do rm -f "$work/bin/${pair%%:*}"; done
expect_refusal benchmarks "benchmark" -DBUILD_TESTING=OFF -DQUORVEL_BUILD_BENCHMARKS=ON
rm -rf "$work"
echo "PASS"
