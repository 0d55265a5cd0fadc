#!/usr/bin/env bash
# Plays one shell scenario in a fresh application and storage directory.
# usage: run-scenario.sh TOVI APP_DIR SCRIPT [SHOT_DIR]
# SHOT_DIR is where the script's shots go (by default beside the script).
# Lines of the script's header set it up:
#   #args: ARGS...            extra command-line arguments
#   #file: PATH = TEXT        a file in the application directory ("\r" for carriage returns)
#   #stored: PATH = TEXT      a file in the storage directory, as #file: is
#   #remove: PATH             a file taken out of the application directory
#   #copy: FROM = TO          a file of the application directory copied over another
#   #module: PATH = NAME      the test module NAME in place of the module file PATH
#   #truncate: PATH = BYTES   a file of the application directory cut to its first BYTES
#   #outside: PATH            a file or folder of the application directory moved out of
#                             it, with a symbolic link to it in its place
#   #publisher: CONFIG        starts the stand-in publisher (tovi-publisher) with
#                             CONFIG (relative to the script) and points the app at
#                             it; without it the app's publisher is a closed port
#   #requests: FILE           the stand-in records its requests as JSON lines in FILE
#                             (in the scratch folder), printed after the run
#   #files: DIR               the folder the stand-in serves other paths from
#                             (relative to the script; publisher-files by default)
# TOVI_SCENARIO_PUBLISHER names another program to start as the stand-in.
set -euo pipefail
. "$(dirname "$0")/../../support/publisher.sh"
tovi=$1 appdir=$2 script=$3 shots=${4:-}
work=$(mktemp -d)
cleanup() {
  stop_publisher || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/app" "$work/storage"
# The frame and modules are hard-linked rather than copied where the scratch
# folder shares the build's file system: a sanitizer build's modules run to
# hundreds of megabytes, and parallel scenarios would fill the disk. (Symbolic
# links would not do: the app refuses files whose real path lies outside its
# application directory.) Every line below that writes a file removes the link
# first, so nothing ever writes through it into the build.
if ! cp -al "$appdir/frame02.so" "$appdir/module" "$work/app/" 2>/dev/null; then
  rm -rf "$work/app" && mkdir -p "$work/app"
  cp -r "$appdir/frame02.so" "$appdir/module" "$work/app/"
fi
[ -f "$appdir/application.json" ] && cp "$appdir/application.json" "$work/app/"
args=()
publisher_config= requests= files=publisher-files
[ -n "$shots" ] && args+=(--shot-dir "$shots")
while IFS= read -r line; do
  case "$line" in
    "#args:"*) read -r -a extra <<< "${line#\#args:}"; args+=("${extra[@]}") ;;
    "#file:"*)
      spec=${line#\#file: }
      path=${spec%% = *}
      text=${spec#* = }
      [ "$spec" = "$path" ] && text=""
      mkdir -p "$(dirname "$work/app/$path")"
      rm -f "$work/app/$path"
      printf '%b' "$text" > "$work/app/$path" ;;
    "#stored:"*)
      spec=${line#\#stored: }
      printf '%b' "${spec#* = }" > "$work/storage/${spec%% = *}" ;;
    "#remove:"*) rm -rf "$work/app/${line#\#remove: }" ;;
    "#copy:"*)
      spec=${line#\#copy: }
      rm -f "$work/app/${spec#* = }"
      cp "$work/app/${spec%% = *}" "$work/app/${spec#* = }" ;;
    "#module:"*)
      spec=${line#\#module: }
      rm -f "$work/app/${spec%% = *}"
      ln "$appdir/../fixtures/module/${spec#* = }.so" "$work/app/${spec%% = *}" 2>/dev/null ||
        cp "$appdir/../fixtures/module/${spec#* = }.so" "$work/app/${spec%% = *}" ;;
    "#truncate:"*)
      spec=${line#\#truncate: }
      path=${spec%% = *}
      rm -f "$work/app/$path"
      head -c "${spec#* = }" "$appdir/$path" > "$work/app/$path" ;;
    "#outside:"*)
      path=${line#\#outside: }
      mkdir -p "$work/outside"
      mv "$work/app/$path" "$work/outside/"
      ln -s "$work/outside/$(basename "$path")" "$work/app/$path" ;;
    "#publisher:"*) publisher_config=${line#\#publisher: } ;;
    "#requests:"*) requests=${line#\#requests: } ;;
    "#files:"*) files=${line#\#files: } ;;
  esac
done < "$script"
publisher=http://127.0.0.1:1
if [ -n "$publisher_config" ]; then
  here=$(cd "$(dirname "$script")" && pwd)
  record=()
  [ -n "$requests" ] && record=(--record "$work/$requests")
  start_publisher "$work/publisher.out" "${TOVI_SCENARIO_PUBLISHER:-$appdir/tovi-publisher}" \
    --config "$here/$publisher_config" --files "$here/$files" "${record[@]}" || exit 1
  publisher=${publisher_line#listening }
fi
code=0
"$tovi" --headless --script "$script" --app-dir "$work/app" --storage-dir "$work/storage" \
  --publisher "$publisher" "${args[@]}" || code=$?
[ -n "$requests" ] && [ -f "$work/$requests" ] && sed 's/^/request: /' "$work/$requests"
exit $code
