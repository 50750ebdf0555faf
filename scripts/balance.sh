#!/usr/bin/env bash
# The difficulty curve of the campaign: plays levels 1..30 with three tries each for three seeds
# (in parallel), then writes docs/balance.md (per level: first-try wins over the seeds, mean tries,
# mean coins after the level) and docs/balance.png from the same numbers.
#   scripts/balance.sh [BUILD_DIR] [SEED...]     defaults: build, seeds 1 2 3
# Needs a built vexlore-sim (make build), jq and gnuplot (scripts/install-deps.sh balance).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
seeds=("$@")
[ ${#seeds[@]} -eq 0 ] && seeds=(1 2 3)
sim="$build/bin/vexlore-sim"
[ -x "$sim" ] || { echo "balance: $sim is not built (make build)" >&2; exit 1; }
for tool in jq gnuplot; do
    command -v "$tool" >/dev/null || { echo "balance: $tool is missing (scripts/install-deps.sh balance)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for s in "${seeds[@]}"; do
    "$sim" campaign 1 30 --tries 3 --seed "$s" > "$work/seed$s.jsonl" &
done
wait || true  # a campaign that did not clear everything exits 1; its lines still count

# One row per level: level, first-try wins, seeds, mean tries (a level not cleared counts 4), mean coins.
cat "$work"/seed*.jsonl | jq -s -r --argjson n "${#seeds[@]}" '
  [ .[] | select(has("summary") | not) ] as $lines
  | [ range(1; 31) as $l
      | [ $lines[] | select(.level == $l) ] as $tries
      | [ $tries[] | select(.result == "win") ] as $wins
      | { level: $l,
          first: ([ $wins[] | select(.try == 1) ] | length),
          tries: (if ($tries | length) == 0 then 0
                  else (([ $wins[] | .try ] | add // 0) + 4 * ($n - ($wins | length))) / $n end),
          coins: (if ($tries | length) == 0 then 0
                  else ([ $tries[] | select(.result == "win" or .try == 3) | .coins ] | add) / $n end) } ]
  | .[] | [ .level, .first, $n, .tries, (.coins | floor) ] | @tsv' > "$work/table.tsv"

{
    echo "# Balance"
    echo
    echo "Made by \`scripts/balance.sh\` from \`vexlore-sim campaign 1 30 --tries 3\` with seeds ${seeds[*]}:"
    echo "the levels played one after another from a fresh profile, a meta bot spending between them."
    echo "First-try wins counts the seeds that won the level at once; mean tries counts a level not"
    echo "cleared within three tries as 4; coins are the mean after the level."
    echo
    echo "| Level | First-try wins | Mean tries | Coins after |"
    echo "|---|---|---|---|"
    awk -F'\t' '{ printf "| %d | %d / %d | %.2f | %d |\n", $1, $2, $3, $4, $5 }' "$work/table.tsv"
    echo
    echo "![Balance](balance.png)"
} > docs/balance.md

gnuplot <<GP
set terminal pngcairo size 1200,700 font "DejaVu Sans,14" noenhanced
set output "docs/balance.png"
set title "Campaign difficulty (levels 1-30, seeds ${seeds[*]})"
set xlabel "Level"
set ylabel "Mean tries (4 = not cleared)"
set y2label "Coins after the level"
set xrange [0.5:30.5]
set yrange [0:4.2]
set y2range [0:*]
set ytics nomirror
set y2tics
set xtics 1,1,30
set grid ytics
set key outside top center horizontal
set style fill solid 0.6 border -1
set boxwidth 0.6
plot "$work/table.tsv" using 1:4 with boxes lc rgb "#EF4444" title "mean tries", \
     "$work/table.tsv" using 1:5 axes x1y2 with linespoints lw 2 lc rgb "#EAB308" title "coins after"
GP
echo "balance: docs/balance.md and docs/balance.png written"
