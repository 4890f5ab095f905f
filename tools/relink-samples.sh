#!/bin/sh
# Points the sample programs' linked files (PHBKR1.EXE, PHBKI1.EXE) at a copy of the
# samples: each names the interpreter that runs it and its source, by full path, so a copy
# in another directory would run the build's sources (or none, once the build is gone).
# Usage: relink-samples.sh DIR INTERPRETER
set -eu
dir=$(CDPATH= cd -- "$1" && pwd)
interpreter=$2
for exe in "$dir"/*.EXE; do
  [ -f "$exe" ] || continue
  source=$(sed -n '2s/^JEXQB-LINKED //p' "$exe")
  [ -n "$source" ] || continue
  printf '#!%s --linked\nJEXQB-LINKED %s\n' "$interpreter" "$dir/${source##*/}" >"$exe"
done
