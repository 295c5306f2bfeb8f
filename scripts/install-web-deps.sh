#!/usr/bin/env bash
# Installs the Debian packages the browser build needs (make web, make web-test) on top of
# install-deps.sh's: Emscripten with its node modules, and Chromium for the headless page tests.
# Kept apart so that the desktop build and make test install no browser toolchain.
set -euo pipefail

packages=(
  emscripten node-acorn
  chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-web-deps: every package is installed"
  exit 0
fi

echo "install-web-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
