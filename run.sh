#!/usr/bin/env bash
# Builds Mekuri and runs it with the bundled Resource/ (from the project folder, where the
# program looks for Resource/).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target mekuri
exec build/default/mekuri
