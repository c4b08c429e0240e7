#!/usr/bin/env bash
# Regenerates the installation data made from the reference ephemeris (Swiss Ephemeris) and the
# JPL minor-body element file: pluton.fle, main_asteroid_elements.csv, long.fle, close_passes.txt,
# asteroid.fle, named.dat, distant.dat, sample.csv and library_asteroids.txt, all written to data/.
# Takes a minute and a half on one core (measured 76 s, almost all of it the numerical integration of
# the minor-body orbits).
# Usage: tools/make-data-2.sh BUILD_DIR [SHARED_DATA_DIR]
#   BUILD_DIR        a configured build tree of this checkout (the generators are built there)
#   SHARED_DATA_DIR  the gathered source data (default: ../shared/data beside the checkout)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: tools/make-data-2.sh BUILD_DIR [SHARED_DATA_DIR]}
shared=${2:-$root/../shared/data}
data=$root/data
elements=$shared/minorbodies/sbdb_elements.tsv

cmake --build "$build" --target make_outer_planet_table make_main_asteroid_elements make_minor_body_tables \
  make_minor_body_lists make_sample_charts make_library_asteroids
bin=$build/tools
start=$SECONDS
"$bin/make_outer_planet_table" "$data/pluton.fle"
"$bin/make_main_asteroid_elements" "$data/main_asteroid_elements.csv"
"$bin/make_minor_body_tables" "$data/points.csv" "$elements" "$root/tools/supplementary_elements.csv" \
  "$root/tools/unnumbered_designations.csv" "$data"
"$bin/make_minor_body_lists" "$elements" "$root/tools/supplementary_elements.csv" "$data"
"$bin/make_sample_charts" "$root/tools/sample_charts.csv" "$data/sample.csv"
"$bin/make_library_asteroids" "$elements" "$data/library_asteroids.txt"
echo "generated in $((SECONDS - start)) s"
