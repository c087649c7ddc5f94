#!/usr/bin/env bash
# Regenerates every file under data/ (or under the folder given) from the generators in tools/.
# The generators use fixed seeds, so a rerun reproduces the committed files byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-data}
for generator in gen_world gen_maps gen_characters gen_items gen_ui gen_font gen_audio gen_icons; do
  echo "-- $generator"
  /usr/bin/python3 "tools/$generator.py" --out "$out"
done
mkdir -p "$out/save"
