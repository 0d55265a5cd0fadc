#!/usr/bin/env bash
# Each game's whole-game script (tests/scenarios/games), headless: processor
# time (user + system, which a busy machine disturbs less than the wall clock)
# and peak memory with its shots, and beside it the same script with the shot
# lines taken out, the floor of what the shots cost. Best of 3 runs each.
# usage: bench/games/whole-games.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
root=$(cd "$(dirname "$0")/../.." && pwd)
tovi=$build/app/tovi
[ -x "$tovi" ] || { echo "whole-games: $tovi is not built" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "SECONDS KB" of the best of three runs of a script.
best() {
  local script=$1 best_s= best_kb=
  for _ in 1 2 3; do
    rm -rf "$work/storage" "$work/shots"
    local args
    args=$(sed -n 's/^#args:[ ]*//p' "$script")
    # shellcheck disable=SC2086
    /usr/bin/time -f "%U %S %M" -o "$work/time" "$tovi" --headless --script "$script" \
      --app-dir "$build/app" --storage-dir "$work/storage" --shot-dir "$work/shots" \
      --publisher http://127.0.0.1:1 $args >"$work/out" 2>&1 ||
      { echo "whole-games: $script failed:" >&2; tail -5 "$work/out" >&2; exit 1; }
    read -r user sys kb <"$work/time"
    s=$(awk -v u="$user" -v k="$sys" 'BEGIN { print u + k }')
    if [ -z "$best_s" ] || awk -v a="$s" -v b="$best_s" 'BEGIN { exit !(a < b) }'; then
      best_s=$s best_kb=$kb
    fi
  done
  echo "$best_s $best_kb"
}

printf '%-16s %6s %12s %6s   %s\n' "whole game" "shots" "CPU seconds" "MB" "without shots (reference)"
for g in pannik_levels haybell_levels posyla_levels zorbo_story whiskit_levels crumpla_levels; do
  script=$root/tests/scenarios/games/$g.tovi
  grep -v '^shot ' "$script" >"$work/$g.tovi"
  shots=$(grep -c '^shot ' "$script" || true)
  read -r s kb < <(best "$script")
  read -r s0 kb0 < <(best "$work/$g.tovi")
  printf '%-16s %6d %12.2f %6.0f   %.2f s, %.0f MB   (goal: under 0.25 s, 40 MB)\n' \
    "$g" "$shots" "$s" "$((kb / 1024))" "$s0" "$((kb0 / 1024))"
done
