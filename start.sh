#!/usr/bin/env bash
# Sets everything up (packages, build) and starts the editor: ./start.sh [file] [/options]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target kalmir marquet
exec "$here/build/kalmir" "$@"
