#!/usr/bin/env bash
# Runs one fuzz target built by `make fuzz`: scripts/fuzz.sh TARGET [SECONDS]
# (default 600). One process. Inputs it finds worth keeping go to build-fuzz/corpus/TARGET,
# seeded from fuzz/TARGET/corpus; a failing input is written to build-fuzz/findings/TARGET/.
# Copy a failing input into fuzz/TARGET/findings/ once it is mended, so CI replays it.
set -euo pipefail
target=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
seconds=${2:-600}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$root/build-fuzz}
fuzzer=$build/fuzz/fuzz_$target
[ -x "$fuzzer" ] || { echo "fuzz.sh: no $fuzzer (run make fuzz)" >&2; exit 2; }
work=$build/corpus/$target
findings=$build/findings/$target
mkdir -p "$work" "$findings"
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384
         -artifact_prefix="$findings/" -print_final_stats=1)
dict=$root/fuzz/$target/$target.dict
[ -f "$dict" ] && options+=(-dict="$dict")
exec "$fuzzer" "${options[@]}" "$work" "$root/fuzz/$target/corpus"
