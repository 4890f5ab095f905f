#!/bin/sh
# make install: copies the program directory to PREFIX/lib/jexforge/ and writes the
# PREFIX/bin/jexforge command, which starts the main menu in the current directory. The
# sample programs in the copy run their own sources with the installed interpreter.
# Usage: install.sh BUILD PREFIX
set -eu
build=${1:-build}
prefix=${2:-/usr/local}
lib=$prefix/lib/jexforge
mkdir -p "$lib" "$prefix/bin"
# The command names the library by its full path, so a relative PREFIX works from anywhere.
lib=$(CDPATH= cd -- "$lib" && pwd)
cp -R "$build/jexforge/." "$lib/"
if [ -d "$lib/samples" ]; then
  sh "$(dirname -- "$0")/relink-samples.sh" "$lib/samples" "$lib/jexqb"
fi
# The library path, single-quoted for the command script.
quoted=$(printf '%s' "$lib" | sed "s/'/'\\\\''/g")
cat >"$prefix/bin/jexforge" <<EOT
#!/bin/sh
# Starts the Jexforge main menu in the current directory.
exec '$quoted/JEXM' "\$@"
EOT
chmod 755 "$prefix/bin/jexforge"
echo "Installed $lib and $prefix/bin/jexforge"
