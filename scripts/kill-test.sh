#!/usr/bin/env bash
# Kills a game that is saving, at random moments, and checks after each kill that save.dat checks
# out (it decodes and its digest, when there is one, matches), that the coins it holds never went
# back, and, all along, that save.dat was never missing once it existed.
#   scripts/kill-test.sh [BUILD_DIR] [KILLS]      (build, 300)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
kills=${2:-300}
sim=$build/bin/vexlore-sim
tool=$build/bin/vexlore-save
dir=$(mktemp -d)
watcher=
trap '[ -n "$watcher" ] && kill "$watcher" 2>/dev/null; rm -rf "$dir"' EXIT

# Watches for save.dat going missing once it has appeared.
(
  while [ ! -e "$dir/save.dat" ]; do sleep 0.001; done
  while :; do [ -e "$dir/save.dat" ] || echo "save.dat missing at $(date +%T.%N)" >> "$dir/missing.log"; done
) &
watcher=$!

last=0
for ((i = 1; i <= kills; i++)); do
  "$sim" --data-dir "$dir" save-loop > /dev/null 2>> "$dir/saver.log" &
  saver=$!
  # Between 10 and 100 ms: the boot, the first saves, and the middle of later ones.
  sleep "0.0$(( RANDOM % 9 + 1 ))$(( RANDOM % 10 ))"
  kill -9 "$saver" 2>/dev/null || true
  wait "$saver" 2>/dev/null || true
  [ -e "$dir/save.dat" ] || continue  # killed before its first save
  if ! report=$("$tool" check "$dir/save.dat" 2>&1); then
    echo "kill $i: save.dat does not check out:"; echo "$report"; exit 1
  fi
  coins=$(echo "$report" | grep -o 'coins [0-9-]*' | head -n 1 | cut -d' ' -f2)
  if [ "$coins" -lt "$last" ]; then
    echo "kill $i: the coins went back from $last to $coins"; exit 1
  fi
  last=$coins
done
kill "$watcher" 2>/dev/null || true
wait "$watcher" 2>/dev/null || true
watcher=
if [ -s "$dir/missing.log" ]; then
  echo "save.dat went missing:"; head "$dir/missing.log"; exit 1
fi
echo "kill test: $kills kills, save.dat always checked out and never went missing; $last coins saved"
