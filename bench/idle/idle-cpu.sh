#!/usr/bin/env bash
# A window's cost under Xvfb: share of one core over 10 s (utime + stime from
# /proc/PID/stat), resident memory and threads at the end of those 10 s, for
#  - the app showing the picker (intro skipped),
#  - the app playing Pannik's first level paced at 60 ticks a second
#    (bench/idle/pannik-level1.tovi), as it presents, and the same play with
#    SDL's GL framebuffer forced on, as SDL would choose by itself,
#  - the bare SDL loop (bench/idle/bare_sdl_loop.cpp), the floor beside them.
# usage: bench/idle/idle-cpu.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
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
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
sleep 1

ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
status() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status"; }
# "CPU% RSS-MB threads" of PID over the next 10 seconds.
measure() {
  local before after
  before=$(cpu "$1")
  sleep 10
  after=$(cpu "$1")
  awk -v d=$((after - before)) -v t="$ticks" -v rss="$(status "$1" VmRSS)" \
    -v th="$(status "$1" Threads)" \
    'BEGIN { printf "%5.1f%% of one core, %4.0f MB, %2d threads", 100 * d / t / 10, rss / 1024, th }'
}
# Starts a command on the display, waits WARM seconds, measures, stops it.
run() {
  local warm=$1
  shift
  DISPLAY=$display "$@" >"$work/run.log" 2>&1 &
  pid=$!
  sleep "$warm"
  kill -0 "$pid" 2>/dev/null || { echo "idle-cpu: $* ended early:" >&2; cat "$work/run.log" >&2; exit 1; }
  measure "$pid"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

idle=$(run 3 "$tovi" --skip-intro --storage-dir "$work/s1")
play=$(run 3 "$tovi" --skip-intro --storage-dir "$work/s2" --script "$here/pannik-level1.tovi")
gl=$(run 3 env SDL_FRAMEBUFFER_ACCELERATION=1 "$tovi" --skip-intro --storage-dir "$work/s3" \
  --script "$here/pannik-level1.tovi")
floor=$(run 2 "$bare" 20)

row() { printf '%-54s %s\n' "$1" "$2"; }
row "window, over 10 s under Xvfb" "  CPU                  memory  threads"
row "idle picker" "$idle   (goal: under the bare loop)"
row "Pannik level 1 at 60 ticks/s, window surface" "$play   (goal: under 3%, 50 MB)"
row "the same through SDL's GL framebuffer (reference)" "$gl"
row "bare SDL loop: clear, six boxes, present every 16 ms" "$floor   (baseline)"
