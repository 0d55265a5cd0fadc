#!/bin/sh
# `tovi --help` names every game module the application folder holds, so the
# flag --game is told the names it takes.
# usage: help-lists-modules.sh TOVI APP_DIR
set -eu
tovi=$1
app=$2
help=$("$tovi" --help)
# The help wraps its lines; read it as one run of words.
words=$(printf '%s\n' "$help" | tr -s ' \n' '  ')
missing=0
found=0
for module in "$app"/module/*.so; do
  [ -e "$module" ] || continue
  name=$(basename "$module" .so)
  found=$((found + 1))
  case "$words" in
    *"$name,"* | *"$name)"*) ;;
    *) echo "tovi --help does not name the module $name" >&2; missing=1 ;;
  esac
done
if [ "$found" -eq 0 ]; then
  echo "no module files in $app/module" >&2
  exit 1
fi
exit "$missing"
