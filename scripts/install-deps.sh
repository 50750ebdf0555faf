#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libgtest-dev libgmock-dev libbenchmark-dev libssl-dev
      nlohmann-json3-dev libglm-dev libstb-dev libsdl2-dev libgles-dev libegl-dev
      fonts-dejavu-core xvfb xauth)
pkgs+=(clang-format)  # the CI's format check
# make fuzz: clang with libFuzzer's runtime
[ "${1:-}" = fuzz ] && pkgs+=(clang libclang-rt-14-dev)
# scripts/balance.sh: the difficulty table and its picture
[ "${1:-}" = balance ] && pkgs+=(jq gnuplot-nox)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then sudo="sudo"; else
    echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1
  fi
fi
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
