#!/usr/bin/env bash
# Installs every Debian package Skyroutes needs to build, test and run; with --web, instead the
# ones the browser build adds (make web, make web-test, and so make test): Emscripten with the node
# modules it runs on, and Chromium for the page tests. The two lists stay apart so that make play
# and make release install no browser toolchain.
# Idempotent: only what is missing is installed, and the list is printed first.
set -euo pipefail

web_packages=(emscripten node-acorn chromium)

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

name="install-deps"
if [ "${1:-}" = "--web" ]; then
  packages=("${web_packages[@]}")
  # npm ci needs npm, which some Node.js packages bring along and Debian's leaves to a package of its own.
  command -v npm >/dev/null || packages+=(npm)
  name="install-deps --web"
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "$name: every package is installed"
  exit 0
fi

echo "$name: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
