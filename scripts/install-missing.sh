#!/usr/bin/env bash
# Installs those of the Debian packages named that are not installed yet
# (Debian 12, as root). The test command's stages run side by side and
# each installs what it needs: one caller at a time gets apt, the others
# wait for it, and all of them wait for any other apt or dpkg run.
# Usage: scripts/install-missing.sh PACKAGE...
set -euo pipefail

missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}
[ -n "$(missing "$@")" ] || exit 0

exec 9>/run/lock/quorvel-packages.lock
flock 9
# What another caller installed meanwhile is not asked for again.
mapfile -t wanted < <(missing "$@")
[ ${#wanted[@]} -gt 0 ] || exit 0
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=900 update -q
apt-get -o DPkg::Lock::Timeout=900 install -y -q --no-install-recommends "${wanted[@]}"
