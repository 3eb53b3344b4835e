#!/usr/bin/env bash
# The checks CI holds the build to, to run before handing in a change:
#   tools/check-build.sh [gcc] [clang] [tidy]      (all three when none is named)
# gcc    every target with gcc, warnings as errors, and the whole suite (build/)
# clang  every target with clang, warnings as errors, and the whole suite under
#        AddressSanitizer with LeakSanitizer and UndefinedBehaviorSanitizer
#        (build-sanitize/)
# tidy   clang-tidy over app/, zuntab/ and plugins/ as .clang-tidy says, every
#        finding an error, on the clang build's compile commands (it builds
#        build-sanitize/ first where that is not done)
set -euo pipefail
source "$(dirname "$0")/common.sh"
sanitize="$KZ_ROOT/build-sanitize"

clang_build() {
    kz_build "$sanitize" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
        -DKZ_SANITIZE=ON -DKZ_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
}

clang_tests() {
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions=$KZ_ROOT/tests/lsan.supp:print_suppressions=0 \
        ctest --test-dir "$sanitize" -j "$(nproc)" --output-on-failure
}

# One clang-tidy a core, over every source of ours the build compiles.
tidy() {
    python3 - "$sanitize/compile_commands.json" "$KZ_ROOT" <<'EOF' |
import json, os, sys
root = os.path.realpath(sys.argv[2])
for entry in json.load(open(sys.argv[1])):
    file = os.path.realpath(entry['file'])
    if os.path.relpath(file, root).split(os.sep)[0] in ('app', 'zuntab', 'plugins'):
        print(file)
EOF
        xargs -P "$(nproc)" -n 1 "${CLANG_TIDY:-clang-tidy}" -p "$sanitize" --quiet 2> >(grep -v ' warnings\? generated\.$' >&2)
}

steps=("$@")
[ ${#steps[@]} -eq 0 ] && steps=(gcc clang tidy)
for step in "${steps[@]}"; do
    case $step in
    gcc) bash "$KZ_ROOT/tools/run-tests.sh" -DKZ_WERROR=ON ;;
    clang)
        clang_build
        clang_tests
        ;;
    tidy)
        clang_build
        tidy
        ;;
    *)
        echo "usage: $0 [gcc] [clang] [tidy]" >&2
        exit 2
        ;;
    esac
done
