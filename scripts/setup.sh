#!/usr/bin/env bash
# Installs every Debian package the project needs to build, run and test.
# Quick when everything is already there: it only calls apt when a package is missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-qpa-plugins fonts-dejavu-core libgl-dev libegl-dev libepoxy-dev libgl1-mesa-dri
  nlohmann-json3-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth minisign clang-format dpkg-dev poppler-utils
)

# The tests check exported models with the Khronos glTF validator from the npm registry; a
# machine without Node.js gets Debian's.
command -v npm >/dev/null 2>&1 || packages+=(nodejs npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Test tools from the npm registry live in .tools/ of the checkout.
tools="$(cd "$(dirname "$0")/.." && pwd)/.tools"
if [ ! -f "$tools/node_modules/gltf-validator/package.json" ]; then
  mkdir -p "$tools"
  npm install --prefix "$tools" --no-audit --no-fund --silent gltf-validator@2.0.0-dev.3.10
fi
