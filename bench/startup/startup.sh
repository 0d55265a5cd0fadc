#!/usr/bin/env bash
# Start-up, each figure beside a bare SDL program in the same run: the wall
# time to being ready (the median of RUNS runs, 20 by default, the fastest in
# brackets), the processor time to the exit (user + system, median), which a
# busy machine disturbs less, and the shared libraries loaded.
#  - headless: the start to the picker (to the script's report, intro
#    skipped) and `tovi --help` (to its exit), beside a trivial program
#    linked to the same SDL;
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

# The shared libraries a command loads.
libraries() {
  rm -f "$work"/libs.*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/libs" "$@" >/dev/null 2>&1 || true
  cat "$work"/libs.* | grep -c "calling init:" || true
}
# One row: what, its goal or note, the text the command prints when ready,
# the command. With to=exit set, the wall time is to the command's exit.
row() {
  local what=$1 note=$2 text=$3
  shift 3
  local r
  r=$("$timer" "$runs" "$text" "$@") || { echo "startup: $what failed" >&2; exit 1; }
  read -r ready ready_min exited exited_min cpu _ <<<"$r"
  if [ "${to:-}" = exit ]; then ready=$exited ready_min=$exited_min; fi
  last=$ready
  printf '%-44s %6.1f ms (%5.1f) %6.1f ms %5s   %s\n' "$what" "$ready" "$ready_min" "$cpu" \
    "$(libraries "$@")" "$note"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

printf '%-44s %s\n' "start-up, $runs runs" "   wall (fastest)       CPU  libraries"
row "headless start to picker" "(goal: under 30 ms)" "1 passed" "$tovi" --headless "${picker[@]}"
to=exit row "tovi --help, to its exit" "" usage: "$tovi" --help
row "trivial program linked to SDL (reference)" "" ready "$bare"

if ! command -v Xvfb >/dev/null; then
  echo "window start to picker: skipped, Xvfb is not installed"
  exit 0
fi
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
row "bare SDL window, one frame (reference)" "" presented "$bare" --window
win=$last
row "bare SDL window, one frame as SDL chooses" "" presented "$bare" --window-default
gl=$last
row "window start to picker (Xvfb)" "" "1 passed" "$tovi" "${picker[@]}"
echo "  window start: $(ratio "$last" "$win")x the bare window (goal: under 1.5x);" \
  "$(ratio "$last" "$gl")x the bare window as SDL chooses"
