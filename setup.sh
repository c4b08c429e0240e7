#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that the build, the tests and
# the Debian package need (when missing) and configures and builds the project. Usage: setup.sh BUILD_DIR [extra cmake arguments]
# With --packages-only it installs the packages and stops (fuzz/run.sh builds its own targets).
set -euo pipefail

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-dejavu-core googletest libgtest-dev
          libbenchmark-dev libswe-dev libswe2.0 swetest swe-basic-data swe-standard-data liberfa-dev
          poppler-utils libboost-dev qt6-svg-dev python3 liblapack-dev libcctz-dev libicu-dev tzdata
          desktop-file-utils appstream man-db libxml2-utils dpkg-dev file clang libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$1" = "--packages-only" ] && exit 0
build_dir=$1
shift
cmake -S "$(dirname "$0")" -B "$build_dir" "$@" > /dev/null
cmake --build "$build_dir" -j "$(nproc)"
