#!/usr/bin/env bash
# Validates the AppStream data pedantically and fails on any warning or
# remark, apart from the id's capitals (the id is the desktop file's name)
# and, with AppStream before 1.0, the <developer> tag it does not know yet.
set -uo pipefail
output=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
status=$?
echo "$output"
[ $status -eq 0 ] || exit 1
remarks=$(echo "$output" | grep -E '^[EWIP]: ' |
  grep -v -E 'cid-contains-uppercase-letter|unknown-tag developer$' || true)
if [ -n "$remarks" ]; then
  echo "Remarks to fix:" >&2
  echo "$remarks" >&2
  exit 1
fi
