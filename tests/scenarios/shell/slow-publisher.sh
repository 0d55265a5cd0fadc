#!/usr/bin/env bash
# A stand-in publisher that is slow to start: it waits, then runs the real one
# (SLOW_PUBLISHER_OF) with the same arguments. The scenario runner must wait
# for it rather than read its output too early.
sleep "${SLOW_PUBLISHER_DELAY:-6}"
exec "$SLOW_PUBLISHER_OF" "$@"
