#!/usr/bin/env bash
# Shared by ./run and ./test: installs the Debian packages the project needs (when missing),
# configures and builds in build/ (which also writes the data pack to build/bin/data).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libmpg123-dev libpulse-dev libmp3lame-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra
  libpng-dev libegl-dev libgl-dev libglu1-mesa-dev libegl-mesa0 libgl1-mesa-dri libgtest-dev
  xvfb xauth xdotool x11-utils ffmpeg
  libpipewire-0.3-dev pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber dbus
)
./scripts/install-packages.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${OSTREL_CMAKE_ARGS:-}
cmake --build build -j"$(nproc)"
