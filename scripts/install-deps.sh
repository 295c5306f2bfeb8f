#!/usr/bin/env bash
# Installs every Debian package Skyroutes needs to build, test and run.
# Idempotent: only what is missing is installed, and the list is printed first.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config git
  # clang and its libFuzzer runtime, for the fuzz targets
  clang libclang-rt-14-dev
  # libraries the engine builds on
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libglm-dev libstb-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  # desktop notifications: the headers for the build, and the library windowed runs open themselves
  libnotify-dev libnotify4
  # Mesa's drivers: llvmpipe draws OpenGL ES where there is no GPU (offscreen pictures, CI)
  libgl1-mesa-dri
  # data the game reads at run time
  fonts-dejavu-core fonts-material-design-icons-iconfont fontconfig iso-codes xplanet-images
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  xvfb xauth python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: every package is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
