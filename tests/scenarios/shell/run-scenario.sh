#!/usr/bin/env bash
# Plays one shell scenario in a fresh application and storage directory.
# usage: run-scenario.sh TOVI APP_DIR SCRIPT [SHOT_DIR]
# SHOT_DIR is where the script's shots go (by default beside the script).
# Lines of the script's header set it up:
#   #args: ARGS...            extra command-line arguments
#   #file: PATH = TEXT        a file in the application directory ("\r" for carriage returns)
#   #remove: PATH             a file taken out of the application directory
#   #copy: FROM = TO          a file of the application directory copied over another
set -euo pipefail
tovi=$1 appdir=$2 script=$3 shots=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app" "$work/storage"
cp -r "$appdir/frame02.so" "$appdir/module" "$work/app/"
[ -f "$appdir/application.json" ] && cp "$appdir/application.json" "$work/app/"
args=()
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
      printf '%b' "$text" > "$work/app/$path" ;;
    "#remove:"*) rm -rf "$work/app/${line#\#remove: }" ;;
    "#copy:"*)
      spec=${line#\#copy: }
      cp "$work/app/${spec%% = *}" "$work/app/${spec#* = }" ;;
  esac
done < "$script"
exec "$tovi" --headless --script "$script" --app-dir "$work/app" --storage-dir "$work/storage" "${args[@]}"
