#!/usr/bin/env bash
# Prints the whole output of every test that failed in the last ctest run of a build
# directory, so that the end of a CI log shows why, not only which.
# Usage: scripts/ci-failures.sh BUILD_DIR
set -uo pipefail
log="${1:?usage: $0 BUILD_DIR}/Testing/Temporary/LastTest.log"
if [[ ! -f "$log" ]]; then
    echo "no test log at $log (the build failed before the tests ran?)"
    exit 0
fi
awk '
    function flush() {
        if (failed) {
            print "=================== " name
            start = count > 200 ? count - 200 : 0
            if (start > 0) print "[... " start " earlier lines]"
            for (i = start + 1; i <= count; i++) print lines[i]
        }
        count = 0; failed = 0
    }
    /^[0-9]+\/[0-9]+ Testing: / { flush(); name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name) }
    { lines[++count] = $0 }
    /^Test Failed/ { failed = 1 }
    END { flush() }
' "$log"
