#!/usr/bin/env bash
# Art generator: checks that the committed demo files are exactly what the generator makes.
# Builds the "tools" preset, runs the generator into a scratch folder and compares every file
# byte for byte; fails on any difference, and on a file that one side has and the other lacks.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset tools >/dev/null
cmake --build --preset tools --target mekuri_art >/dev/null

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
build/tools/tools/mekuri_art "$scratch"

status=0
while IFS= read -r -d '' made; do
  name=${made#"$scratch"/}
  if [ ! -f "$name" ]; then
    echo "missing from the tree: $name" >&2
    status=1
  elif ! cmp -s "$made" "$name"; then
    echo "differs from the generator's output: $name" >&2
    status=1
  fi
done < <(find "$scratch" -type f -print0 | sort -z)

# Every file of Resource/ must come from the generator.
while IFS= read -r -d '' kept; do
  if [ ! -f "$scratch/$kept" ]; then
    echo "not made by the generator: $kept" >&2
    status=1
  fi
done < <(find Resource -type f -print0 | sort -z)

if [ "$status" -eq 0 ]; then
  echo "Resource/ and the icon match the generator's output."
fi
exit "$status"
