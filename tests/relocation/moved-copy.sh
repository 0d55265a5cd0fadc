#!/usr/bin/env bash
# The application folder is self-contained: a copy of it, moved anywhere,
# runs on its own libraries alone.
#  1. Every run path of every program and library in the folder lies inside
#     the folder, written relative to the file ($ORIGIN), never as a build path.
#  2. A copy in a fresh place, with the build tree hidden (a mount namespace of
#     its own with an empty file system over the build folder), boots to the
#     picker and plays Pannik's whole game, and its standalone host plays
#     Crumpla's, loading no library from outside the copy but the system's.
# Where no mount namespace can be made, only (1) is checked and the test is
# skipped, saying so.
# usage: moved-copy.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd -P) src=$(cd "$2" && pwd -P)
app=$build/app

if [ "${3:-}" = --inside ]; then
  work=$4
  # The copy's place becomes /tmp, so that only the copy and the system stay
  # in reach, wherever the scratch folder was (even inside the build tree);
  # then the build folder, if still in sight, is covered with an empty one.
  mount --bind "$work" /tmp
  [ -d "$build" ] && mount -t tmpfs none "$build"
  if [ -e "$app" ]; then
    echo "the build folder $build is still in reach"
    exit 1
  fi
  export TMPDIR=/tmp
  copy=/tmp/app
  status=0
  # play NAME PROGRAM SCRIPT ARGS...: plays SCRIPT, recording every library
  # the dynamic loader maps, then names each one from outside the copy.
  play() {
    local name=$1 program=$2 script=$3
    shift 3
    local args
    read -r -a args <<<"$(sed -n 's/^#args:[ ]*//p' "$script")"
    mkdir -p "/tmp/$name/storage" "/tmp/$name/shots"
    if ! LD_DEBUG=libs LD_DEBUG_OUTPUT="/tmp/$name/libs" "$program" --headless --script "$script" \
      "$@" "${args[@]}" >"/tmp/$name/out" 2>&1; then
      echo "$name: the moved copy failed:"
      head -n 5 "/tmp/$name/out"
      echo ...
      tail -n 10 "/tmp/$name/out"
      status=1
    fi
    cat "/tmp/$name"/libs.* >"/tmp/$name/all"
    grep -q "calling init: $copy/libtovi_engine.so" "/tmp/$name/all" || {
      echo "$name: the copy's own libraries were not loaded"
      status=1
    }
    local outside
    outside=$(sed -n 's/.*calling init: //p' "/tmp/$name/all" | sort -u |
      grep -vE "^($copy/|/usr/|/lib/|/lib64/|/proc/self/fd/)" || true)
    if [ -n "$outside" ]; then
      echo "$name: libraries loaded from outside the copy:"
      echo "$outside"
      status=1
    fi
  }
  play tovi "$copy/tovi" /tmp/scripts/pannik_levels.tovi --storage-dir /tmp/tovi/storage \
    --shot-dir /tmp/tovi/shots --publisher http://127.0.0.1:1
  grep -q "calling init: $copy/libtovi_shell.so" /tmp/tovi/all || {
    echo "tovi: the host frame's library did not come from the copy"
    status=1
  }
  play crumpla-host "$copy/crumpla-host" /tmp/scripts/standalone.tovi --app-dir "$copy"
  [ $status -eq 0 ] &&
    echo "the moved copy played both games on its own libraries:" \
      "$(grep -ho "calling init: $copy/[^ ]*" /tmp/*/all | sort -u | sed "s|.*$copy/||" | tr '\n' ' ')"
  exit $status
fi

status=0
# (1) The run paths, read from each ELF file's dynamic section.
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f")" = $'\177ELF' ] || continue
  name=${f#"$app"/}
  paths=$(readelf -d "$f" | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
  [ -n "$paths" ] || continue
  IFS=: read -r -a entries <<<"$paths"
  for e in "${entries[@]}"; do
    rest=${e#\$ORIGIN}
    [ "$rest" = "$e" ] && rest=${e#\$\{ORIGIN\}}
    if [ "$rest" = "$e" ]; then
      echo "$name: run path ${e:-(empty: the working folder)} is not relative to the file"
      status=1
    elif [ -n "$rest" ] && [ "${rest:0:1}" != / ]; then
      echo "$name: run path $e is not a folder relative to the file"
      status=1
    else
      dir=$(realpath -m "$(dirname "$f")$rest")
      if [ "$dir" != "$app" ] && [ "${dir#"$app"/}" = "$dir" ]; then
        echo "$name: run path $e leads to $dir, outside the application folder"
        status=1
      fi
    fi
  done
done < <(find "$app" -type f -print0)

# (2) The moved copy's run.
if ! unshare -rm mount -t tmpfs none /tmp 2>/dev/null; then
  echo "cannot make a mount namespace here; the moved copy's run was skipped"
  [ $status -eq 0 ] && exit 77
  exit $status
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Hard links where the scratch folder shares the build's file system (a
# sanitizer build's modules run to hundreds of megabytes): a link is a name
# of its own, and nothing writes into the application folder.
cp -al "$app" "$work/app" 2>/dev/null || { rm -rf "$work/app" && cp -a "$app" "$work/app"; }
mkdir "$work/scripts"
cp "$src/tests/scenarios/games/pannik_levels.tovi" "$src/apps/crumpla-host/scenarios/standalone.tovi" \
  "$work/scripts/"
unshare -rm "$0" "$build" "$src" --inside "$work" || status=1
exit $status
