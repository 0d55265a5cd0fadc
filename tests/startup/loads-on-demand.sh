#!/usr/bin/env bash
# The headless app reaches the picker without loading the sound mixer, the
# image decoders (giflib among them) or the font engine: each loads when first used, and this
# start uses none of them.
# usage: loads-on-demand.sh TOVI APP_DIR
set -euo pipefail
tovi=$1 app=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'until exists **.@Main within 60\n' >"$work/picker.tovi"
LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/libs" "$tovi" --headless --skip-intro \
  --script "$work/picker.tovi" --app-dir "$app" --storage-dir "$work/storage" \
  --publisher http://127.0.0.1:1 >"$work/out" 2>&1 || {
  echo "the start to the picker failed:"
  cat "$work/out"
  exit 1
}
cat "$work"/libs.* >"$work/all"
grep -q "calling init: .*libSDL2-2.0" "$work/all" || {
  echo "no library loads were recorded"
  exit 1
}
status=0
for lib in libSDL2_mixer libSDL2_image libgif libSDL2_ttf; do
  if grep -q "calling init: .*$lib" "$work/all"; then
    echo "$lib was loaded on the way to the picker"
    status=1
  fi
done
exit $status
