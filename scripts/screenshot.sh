#!/usr/bin/env bash
# Takes a picture of the game without a screen: boots vexlore in a virtual display, runs it for
# SECONDS of game time (fixed steps, so the same arguments give the same picture), optionally
# replays a pointer script, and writes a PNG.
#   scripts/screenshot.sh OUT.png [SECONDS] [SCRIPT] [more vexlore arguments...]
# BUILD (default build) names the build folder. The run gets a fresh data folder in which ads and
# the consent dialog answer themselves after AUTO_ANSWER seconds (default 0.5), so nothing waits
# for a player; SAVE=FILE starts from that save file (e.g. tests/data/save/profile_midgame.save.dat).
set -euo pipefail
out=${1:?usage: scripts/screenshot.sh OUT.png [SECONDS] [SCRIPT] [args...]}
after=${2:-3}
script=${3:-}
shift $(( $# < 3 ? $# : 3 ))
app=${BUILD:-build}/bin/vexlore
[ -x "$app" ] || { echo "no $app: build first (make build)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf '{ "autoAnswerSeconds": %s }\n' "${AUTO_ANSWER:-0.5}" > "$data/settings.json"
[ -n "${SAVE:-}" ] && cp "$SAVE" "$data/save.dat"
args=(--data-dir "$data" --screenshot "$out" --after "$after")
[ -n "$script" ] && args+=(--script "$script")
if [ -n "${DISPLAY:-}" ]; then
  "$app" "${args[@]}" "$@"
else
  xvfb-run -a -s "-screen 0 1080x1920x24" "$app" "${args[@]}" "$@"
fi
