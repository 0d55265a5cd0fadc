# Runs a stand-in publisher in the background, for the test scripts that
# source this file.
publisher_pid=
publisher_line=

# start_publisher OUT PROGRAM ARGS...: starts PROGRAM with ARGS, its output in
# OUT, and waits for the first whole line it writes (where it listens). The
# program creates OUT and then writes the line when it listens; neither is
# there at once. The wait polls, within a bound generous for a loaded machine.
start_publisher() {
  local out=$1
  shift
  "$@" > "$out" &
  publisher_pid=$!
  for _ in $(seq 600); do
    if [ -f "$out" ] && [ "$(wc -l < "$out")" -ge 1 ]; then
      publisher_line=$(head -n 1 "$out")
      return 0
    fi
    kill -0 "$publisher_pid" 2>/dev/null || { echo "$1 did not start:"; cat "$out"; return 1; }
    sleep 0.05
  done
  echo "$1 said nothing within 30 s"
  return 1
}

stop_publisher() {
  [ -n "$publisher_pid" ] && kill "$publisher_pid" 2>/dev/null && wait "$publisher_pid" 2>/dev/null
  publisher_pid=
}
