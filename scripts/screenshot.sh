#!/usr/bin/env bash
# Takes a picture of the game without a screen: boots vexlore in a virtual display, runs it for
# SECONDS of game time (fixed steps, so the same arguments give the same picture), optionally
# replays a pointer script, and writes a PNG.
#   scripts/screenshot.sh OUT.png [SECONDS] [SCRIPT] [more vexlore arguments...]
# BUILD (default build) names the build folder.
set -euo pipefail
out=${1:?usage: scripts/screenshot.sh OUT.png [SECONDS] [SCRIPT] [args...]}
after=${2:-3}
script=${3:-}
shift $(( $# < 3 ? $# : 3 ))
app=${BUILD:-build}/bin/vexlore
[ -x "$app" ] || { echo "no $app: build first (make build)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
args=(--data-dir "$data" --screenshot "$out" --after "$after")
[ -n "$script" ] && args+=(--script "$script")
if [ -n "${DISPLAY:-}" ]; then
  "$app" "${args[@]}" "$@"
else
  xvfb-run -a -s "-screen 0 1080x1920x24" "$app" "${args[@]}" "$@"
fi
