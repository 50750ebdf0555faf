#!/usr/bin/env bash
# Runs the fuzz targets of build-fuzz/ (make fuzz builds them).
#   scripts/fuzz.sh smoke [SECONDS]           every target for SECONDS (20), fails on any finding
#   scripts/fuzz.sh run SECONDS [TARGET...]   long runs, corpora kept in build-fuzz/corpus/
# A finding's input is written to build-fuzz/findings/<target>/; once the fault is mended, copy it
# to fuzz/regressions/<target>/ so the normal tests replay it for good.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${FUZZ_BUILD:-build-fuzz}
mode=${1:-smoke}
seconds=${2:-20}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(save_decode record_json csv level_template unit_catalogue catalogues
                                    designer_file settings pointer_script)
jobs=${FUZZ_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}

# Seeds: the shipped designer data and the test data, shaped as each target reads its input.
seed() {
  local t=$1 dir=$BUILD/corpus/$1
  mkdir -p "$dir"
  case $t in
    save_decode)    cp tests/data/save/*.save.dat "$dir/";
                    for f in tests/data/save/*.json; do { printf '\0'; cat "$f"; } > "$dir/plain-$(basename "$f")"; done ;;
    record_json)    cp tests/data/save/*.json "$dir/" ;;
    csv)            cp assets/data/*.csv "$dir/" ;;
    level_template) cp assets/data/levels/*.json "$dir/" ;;
    unit_catalogue) cp assets/data/units.json "$dir/" ;;
    catalogues)     local files=(cards abilities card_unlocks hero stat_labels card_new summoning roll_ratio
                                 level_config Levels models) i=0 out="$dir/shipped"
                    : > "$out"
                    for f in "${files[@]}"; do
                      ext=json; [ "$f" = Levels ] && ext=csv
                      [ $i -gt 0 ] && printf '\036' >> "$out"
                      cat "assets/data/$f.$ext" >> "$out"; i=$((i + 1))
                    done ;;
    designer_file)  local files=(cards abilities card_unlocks hero stat_labels card_new summoning roll_ratio
                                 level_config Levels models) i=0
                    for f in "${files[@]}"; do
                      ext=json; [ "$f" = Levels ] && ext=csv
                      { printf "\\$(printf '%03o' $i)"; cat "assets/data/$f.$ext"; } > "$dir/$f"; i=$((i + 1))
                    done ;;
    settings)       printf '{"toastSeconds":3,"consentAnswer":"accept","savePassphrase":"Abcd1234","impressionRevenue":0.5}' > "$dir/typical" ;;
    pointer_script) cp docs/screenshots/*.txt "$dir/" ;;
  esac
  cp fuzz/regressions/"$t"/* "$dir/" 2>/dev/null || true
}

one() {
  local t=$1 log=$BUILD/fuzz-$1.log
  mkdir -p "$BUILD/findings/$t"
  seed "$t"
  # The time limit for one input is generous: on a loaded machine a sound input can stall for seconds.
  if "$BUILD/bin/fuzz_$t" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-30}" -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$BUILD/findings/$t/" "$BUILD/corpus/$t" > "$log" 2>&1; then
    echo "fuzz $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz $t: FINDING (see $log and $BUILD/findings/$t/)"; tail -n 30 "$log"; return 1
  fi
}
export -f one seed
export BUILD seconds

case $mode in
  smoke|run) printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'one {}' ;;
  *) echo "usage: scripts/fuzz.sh smoke [SECONDS] | run SECONDS [TARGET...]" >&2; exit 2 ;;
esac
