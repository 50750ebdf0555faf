#!/usr/bin/env bash
# Installs what the web build and its browser test need, only what is missing: Debian's
# emscripten (with node-acorn for its optimiser) and chromium, then the test driver from
# web/test/package-lock.json. `make web` and `make web-test` call it.
#   scripts/install-web-deps.sh          the compiler only (for `make web`)
#   scripts/install-web-deps.sh --test   the browser and the driver too (for `make web-test`)
set -euo pipefail
cd "$(dirname "$0")/.."
pkgs=(emscripten node-acorn)
[ "${1:-}" = "--test" ] && pkgs+=(chromium)
command -v npm >/dev/null || pkgs+=(npm)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "Please install as root: apt-get install ${missing[*]}" >&2; exit 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ "${1:-}" = "--test" ]; then
  # The driver talks to Debian's chromium; it must never fetch a browser of its own.
  export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROMIUM_DOWNLOAD=1
  lock=web/test/package-lock.json stamp=web/test/node_modules/.installed-lock
  if [ ! -f "$stamp" ] || ! cmp -s "$lock" "$stamp"; then
    (cd web/test && npm ci --no-audit --no-fund --loglevel=error)
    cp "$lock" "$stamp"
  fi
fi
