#!/usr/bin/env bash
# Rebuilds the FOLIARK fixtures of this folder from their CSV files:
#   tests/labels/data/regenerate.sh build/tests/tools/foliark_gen
set -euo pipefail
gen=$(realpath "${1:?path of the foliark_gen program}")
cd "$(dirname "$0")"
"$gen" people.csv PEOPLE                                 # sorted by LASTNAME
"$gen" --sort 1 cities.csv CITIES                        # sorted by CITY, mixed case
"$gen" --sort none --no-closing --no-end-line loose.csv LOOSE  # no closing entry, no "|" line
