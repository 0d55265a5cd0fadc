#!/usr/bin/env bash
# scripts/run (what `make run` runs) with a stub app: it refuses a port that
# another stand-in listens on, and the app and the stand-in stop whenever the
# run ends: the script stopped by TERM or HUP, or its parent killed by KILL.
# usage: run-script.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 src=$2
publisher=$build/app/tovi-publisher
work=$(mktemp -d)
first=
cleanup() {
  if [ -n "$first" ]; then kill "$first" 2> /dev/null || true; fi
  # What a failed case left running: only the stubs' own processes, never a
  # process that took a freed id.
  local f pid
  for f in "$work"/*.pid; do
    [ -s "$f" ] || continue
    pid=$(cat "$f")
    if tr '\0' ' ' 2> /dev/null < "/proc/$pid/cmdline" | grep -q -e "^sleep 1000" -e "^$publisher "; then
      kill -KILL "$pid" 2> /dev/null || true
    fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$work/publisher.log" ] && sed 's/^/  publisher: /' "$work/publisher.log"
  exit 1
}

# Stubs that note their process id and become the real thing (the app: a
# sleep), so the test sees the very processes the script started.
cat > "$work/app" << 'EOF'
#!/usr/bin/env bash
echo $$ > "$STUB_DIR/app.pid"
exec sleep 1000
EOF
cat > "$work/publisher" << EOF
#!/usr/bin/env bash
echo \$\$ > "\$STUB_DIR/publisher.pid"
exec "$publisher" "\$@"
EOF
# For a run that should not start the app: one that went ahead ends at once.
cat > "$work/quick-app" << 'EOF'
#!/usr/bin/env bash
echo $$ > "$STUB_DIR/app.pid"
EOF
chmod +x "$work/app" "$work/quick-app" "$work/publisher"
export STUB_DIR=$work TOVI_APP=$work/app TOVI_PUBLISHER=$work/publisher
export TOVI_PUBLISHER_LOG=$work/publisher.log TOVI_PUBLISHER_PORT=0

# A process counts as alive until it has gone or is a zombie.
alive() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2> /dev/null | cut -c1) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}
# Waits (at most 30 s, far above what it takes) for a file to be written, or
# for processes to end.
wait_for_file() {
  for _ in $(seq 300); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_gone() {
  local pid
  for _ in $(seq 300); do
    local left=0
    for pid in "$@"; do alive "$pid" && left=1; done
    [ "$left" = 0 ] && return 0
    sleep 0.1
  done
  return 1
}

# A port another stand-in listens on is refused, and the app never starts.
"$publisher" --config "$src/tools/publisher/demo.json" --port 0 > "$work/first.log" 2>&1 &
first=$!
for _ in $(seq 300); do
  grep -q '^listening ' "$work/first.log" && break
  alive "$first" || break
  sleep 0.1
done
port=$(sed -n 's|^listening http://127.0.0.1:||p' "$work/first.log")
[ -n "$port" ] || fail "the first stand-in did not listen: $(cat "$work/first.log")"
rc=0
TOVI_APP=$work/quick-app TOVI_PUBLISHER_PORT=$port "$src/scripts/run" > "$work/refused.out" 2>&1 ||
  rc=$?
[ "$rc" -ne 0 ] || fail "the run went ahead on port $port, which another stand-in listens on"
grep -q "port $port: the port is already taken" "$work/refused.out" ||
  fail "no line says the port is taken: $(cat "$work/refused.out")"
grep -q "the app is not started" "$work/refused.out" || fail "the run does not say the app is not started"
[ ! -e "$work/app.pid" ] || fail "the app started beside a refused stand-in"
kill "$first"
wait "$first" || true
first=
echo "ok: a busy port is refused"

# Starts the script (under `parent` when given); sets app and pub to the
# processes it started.
start_run() {
  rm -f "$work/app.pid" "$work/publisher.pid"
  "$@" &
  runner=$!
  wait_for_file "$work/app.pid" || fail "the stub app did not start"
  wait_for_file "$work/publisher.pid" || fail "the stand-in did not start"
  app=$(cat "$work/app.pid") pub=$(cat "$work/publisher.pid")
  alive "$pub" || fail "the stand-in is not running"
}

for sig in TERM HUP; do
  start_run "$src/scripts/run"
  kill -"$sig" "$runner"
  wait "$runner" || true
  wait_gone "$app" "$pub" || fail "after SIG$sig to the run script, app $app or stand-in $pub still runs"
  echo "ok: SIG$sig to the run script stops the app and the stand-in"
done

# Its parent (make) killed outright: the kernel tells the script.
if setpriv --pdeathsig TERM true 2> /dev/null; then
  start_run bash -c '"$0"; true' "$src/scripts/run"
  kill -KILL "$runner"
  wait "$runner" 2> /dev/null || true
  wait_gone "$app" "$pub" || fail "after SIGKILL to its parent, app $app or stand-in $pub still runs"
  echo "ok: SIGKILL to the parent stops the app and the stand-in"
else
  echo "skipped: SIGKILL to the parent (setpriv cannot set a parent-death signal here)"
fi

# The app ending ends the run with its status, and the stand-in with it.
cat > "$work/app" << 'EOF'
#!/usr/bin/env bash
echo $$ > "$STUB_DIR/app.pid"
exit 3
EOF
rc=0
"$src/scripts/run" || rc=$?
[ "$rc" = 3 ] || fail "the run ended with $rc, not the app's 3"
wait_gone "$(cat "$work/publisher.pid")" || fail "the stand-in outlived the app"
echo "ok: the app's end ends the run with its status"
