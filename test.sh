#!/usr/bin/env bash
# Builds Orvel and runs every test through CTest. --sanitize builds and tests with
# AddressSanitizer and UndefinedBehaviorSanitizer in a separate build directory.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = "--sanitize" ]; then
  ./setup.sh build-sanitize -DORVEL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # intercept_tls_get_addr=0: the leak scan of GCC 12's sanitizer stops on the thread-local blocks of a
  # module loaded at run time (the Qt module that draws pictures) as glibc 2.36 lays them out.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
else
  ./setup.sh build
  ctest --test-dir build --output-on-failure -j "$(nproc)"
fi
