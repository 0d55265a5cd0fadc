#!/usr/bin/env bash
# Proves that the tests are hermetic: a stand-in publisher answers on the
# build's default publisher port with the demo answers (as `make run` does)
# and records every request, while every test that boots the shell or the
# publisher's services runs. All must pass, and no request may reach it.
# It runs in a network namespace of its own, so the default port is free
# whatever else runs on the machine, and nothing outside sees the publisher.
# usage: default-publisher.sh BUILD_DIR SOURCE_DIR PORT
set -euo pipefail
if [ "${1:-}" != --inside ]; then
  if ! command -v ip > /dev/null || ! unshare -n true 2>/dev/null; then
    echo "cannot make a network namespace here; skipped"
    exit 77
  fi
  exec unshare -n "$0" --inside "$@"
fi
build=$2 src=$3 port=$4
ip link set lo up
. "$src/tests/support/publisher.sh"
work=$(mktemp -d)
cleanup() {
  stop_publisher || true
  rm -rf "$work"
}
trap cleanup EXIT
start_publisher "$work/publisher.out" "$build/app/tovi-publisher" \
  --config "$src/tools/publisher/demo.json" --files "$src/tests/scenarios/shell/publisher-files" \
  --port "$port" --record "$work/requests"
echo "default publisher: $publisher_line"

# A test program that hangs ends as a failure that names it, not as the
# whole script's timeout. The bound is far above what any of them takes.
bound=600
bounded() {
  local name=$1 out=$2
  shift 2
  local rc=0
  timeout -k 10 "$bound" "$@" > "$out" 2>&1 || rc=$?
  [ "$rc" -eq 0 ] && return 0
  tail -n 40 "$out"
  if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then echo "$name did not finish within $bound s"; fi
  return 1
}

code=0
for t in shell_tests services_tests games_tests; do
  [ -x "$build/tests/$t" ] || continue
  bounded "$t" "$work/$t.out" "$build/tests/$t" --gtest_brief=1 || code=1
  echo "$t: $(grep -E '^\[  (PASSED|FAILED)  \]' "$work/$t.out" | head -n 2 | tr '\n' ' ')"
done
bounded engine_tests "$work/window.out" "$build/tests/engine_tests" --gtest_brief=1 \
  --gtest_filter='DesktopWindow.*' || code=1
echo "engine_tests (window): $(grep -E '^\[  (PASSED|FAILED)  \]' "$work/window.out" | tr '\n' ' ')"
# Every shell and game scenario, four at a time, each reporting "PASS name"
# or its output and "FAIL name".
mkdir -p "$work/shots"
play() {
  out=$("$1/scenarios/shell/run-scenario.sh" "$2/app/tovi" "$2/app" "$3" "$4" 2>&1) &&
    echo "PASS $(basename "$3")" || printf '%s\nFAIL %s\n' "$out" "$(basename "$3")"
}
export -f play
ls "$src"/tests/scenarios/shell/*.tovi "$src"/tests/scenarios/games/*.tovi |
  xargs -P 4 -I{} bash -c 'play "$@"' _ "$src/tests" "$build" {} "$work/shots" \
  > "$work/scenarios.out"
grep -q '^FAIL ' "$work/scenarios.out" && { code=1; cat "$work/scenarios.out" | grep -v '^PASS '; }
echo "scenarios: $(grep -c '^PASS ' "$work/scenarios.out") passed, $(grep -c '^FAIL ' "$work/scenarios.out" || true) failed"

if [ -s "$work/requests" ]; then
  echo "requests that reached the default publisher:"
  cat "$work/requests"
  code=1
fi
exit $code
