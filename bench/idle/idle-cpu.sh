#!/usr/bin/env bash
# CPU use of an idle window under Xvfb, as a share of one core over 10 s:
# the app showing the picker (intro skipped) and, beside it, the bare SDL
# loop (bench/idle/bare_sdl_loop.cpp). Read from /proc/PID/stat.
# usage: bench/idle/idle-cpu.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
tovi=$build/app/tovi
bare=$build/bench/bare_sdl_loop
for p in "$tovi" "$bare"; do
  [ -x "$p" ] || { echo "idle-cpu: $p is not built (make bench builds both)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "idle-cpu: Xvfb is not installed" >&2; exit 2; }

work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# The share of one core PID used over the next 10 seconds, in percent.
measure() {
  local before after
  before=$(cpu "$1")
  sleep 10
  after=$(cpu "$1")
  awk -v d=$((after - before)) -v t="$ticks" 'BEGIN { printf "%.1f", 100 * d / t / 10 }'
}

DISPLAY=$display "$tovi" --skip-intro --storage-dir "$work/storage" >"$work/tovi.log" 2>&1 &
pids+=($!)
sleep 3  # boot, preload and the picker's first frames
app=$(measure "${pids[0]}")
kill "${pids[0]}"

DISPLAY=$display "$bare" 20 >"$work/bare.log" 2>&1 &
pids+=($!)
sleep 2
floor=$(measure "${pids[1]}")

echo "idle picker: ${app}% of one core over 10 s"
echo "bare SDL loop (clear, six boxes, present every 16 ms): ${floor}% of one core over 10 s"
