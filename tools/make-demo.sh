#!/bin/sh
# make demo: prepares the demo's working directory and starts the main menu there.
# Usage: make-demo.sh BUILD [DIR]   (DIR defaults to BUILD/demo)
# A new directory gets a JEXS.DAT holding the default settings record with a blank
# program directory, so the menu takes the programs from its own directory; an existing
# JEXS.DAT (with the user's settings and remembered option) is kept. However the suite
# ends, the demo has run: its status is reported, not passed on to make.
set -eu
build=${1:-build}
demo=${2:-$build/demo}
programs=$(CDPATH= cd -- "$build/jexforge" && pwd)
mkdir -p "$demo"
if [ ! -e "$demo/JEXS.DAT" ]; then
  # key, QBasic dir, QuickBASIC dir, exit program, author, source ext, data ext,
  # printer on, printer off, merge flag, program dir, deleted flag: 253 bytes.
  printf '%-4s%-25s%-25s%-8s%-25s%-3s%-3s%-54s%-54s%-1s%-50s%-1s' \
    '*' 'C:\DOS\' '' '' '' 'Q&Z' 'DAT' '' '' '' '' '' >"$demo/JEXS.DAT"
fi
# A new demo directory gets a copy of the phone-book samples, its own from then on.
if [ -d "$programs/samples" ] && [ ! -e "$demo/samples" ]; then
  cp -R "$programs/samples" "$demo/samples"
  sh "$(dirname -- "$0")/relink-samples.sh" "$demo/samples" "$programs/jexqb"
fi
cd "$demo"
status=0
"$programs/JEXM" || status=$?
if [ "$status" -ne 0 ]; then
  echo "make-demo: the suite ended with status $status." >&2
fi
exit 0
