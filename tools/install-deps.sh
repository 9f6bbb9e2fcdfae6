#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need,
# skipping the ones already present. Usage: tools/install-deps.sh [build|run|all]
set -euo pipefail

# qt6-wayland is not needed to build: it is here so the start-up tests meet the
# Wayland platform plugin that many desktops have.
build_pkgs=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libjpeg-dev
            libpng-dev libfontconfig-dev
            libgtest-dev libbenchmark-dev libxcb-damage0-dev fonts-liberation2 fonts-nanum
            dpkg-dev desktop-file-utils appstream dbus at-spi2-core python3-pyatspi orca procps
            xvfb xauth xdotool qt6-wayland poppler-utils imagemagick time clang libclang-rt-14-dev
            emscripten chromium nodejs python3)

missing=()
for p in "${build_pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
