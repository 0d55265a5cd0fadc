#!/usr/bin/env bash
# Start-up, each figure beside a bare SDL program in the same run (the median
# of RUNS runs, 20 by default, with the fastest in brackets):
#  - headless: the start to the picker (to the script's report, intro
#    skipped) and `tovi --help`, beside a trivial program linked to the same
#    SDL; and the shared libraries each loads;
#  - in a window under Xvfb: the start to the picker, beside a bare SDL
#    window that opens and presents one frame the way the app presents (the
#    window surface), and the same bare window presented as SDL would choose
#    by itself (through GL, a software rasteriser where there is no GPU).
# usage: bench/startup/startup.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
runs=${RUNS:-20}
tovi=$build/app/tovi
bare=$build/bench/bare_sdl_start
timer=$build/bench/time_to_line
for p in "$tovi" "$bare" "$timer"; do
  [ -x "$p" ] || { echo "startup: $p is not built (make bench builds it)" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
printf 'until exists **.@Main within 60\n' >"$work/picker.tovi"
picker=(--skip-intro --script "$work/picker.tovi" --app-dir "$build/app"
  --storage-dir "$work/storage" --publisher http://127.0.0.1:1)

# "READY_MEDIAN READY_MIN EXIT_MEDIAN EXIT_MIN" in milliseconds.
timed() { "$timer" "$runs" "$@"; }
# The shared libraries a command loads.
libraries() {
  rm -f "$work"/libs.*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/libs" "$@" >/dev/null 2>&1 || true
  cat "$work"/libs.* | grep -c "calling init:" || true
}
row() { printf '%-50s %s\n' "$1" "$2"; }
ms() { printf '%6.1f ms (%5.1f)' "$1" "$2"; }

read -r floor floor_min _ _ < <(timed ready "$bare")
read -r _ _ help help_min < <(timed usage: "$tovi" --help)
read -r pick pick_min _ _ < <(timed "1 passed" "$tovi" --headless "${picker[@]}")
row "start-up, median of $runs runs (fastest)" "   time               libraries"
row "headless start to picker" "$(ms "$pick" "$pick_min")   $(libraries "$tovi" --headless "${picker[@]}")   (goal: under 30 ms)"
row "tovi --help, to its exit" "$(ms "$help" "$help_min")   $(libraries "$tovi" --help)"
row "trivial program linked to SDL (reference)" "$(ms "$floor" "$floor_min")   $(libraries "$bare")"

if ! command -v Xvfb >/dev/null; then
  row "window start to picker" "skipped: Xvfb is not installed"
  exit 0
fi
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
read -r win win_min _ _ < <(timed presented "$bare" --window)
read -r gl gl_min _ _ < <(timed presented "$bare" --window-default)
read -r apw apw_min _ _ < <(timed "1 passed" "$tovi" "${picker[@]}")
ratio() { awk -v a="$apw" -v b="$1" 'BEGIN { printf "%.2f", a / b }'; }
row "window start to picker (Xvfb)" "$(ms "$apw" "$apw_min")   $(ratio "$win")x the bare window (goal: under 1.5x)"
row "bare SDL window, one frame (reference)" "$(ms "$win" "$win_min")"
row "bare SDL window, one frame as SDL chooses" "$(ms "$gl" "$gl_min")   (the app: $(ratio "$gl")x)"
