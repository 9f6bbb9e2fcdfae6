#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need,
# skipping the ones already present. Usage: tools/install-deps.sh [build|run|all]
set -euo pipefail

# qt6-wayland is not needed to build: it is here so the start-up tests meet the
# Wayland platform plugin that many desktops have. qt6-tools-dev and
# qt6-l10n-tools build the window's Korean translation, qt6-translations-l10n
# holds Qt's own, and locales generates the Korean locale its tests run under.
# libzip-dev reads and writes the job package (a job with its photos) on the
# desktop; unzip and libarchive-tools (bsdtar) list the packages in the tests
# as people's unzip programs do. lld links the many test programs faster
# than GNU ld.
build_pkgs=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libjpeg-dev
            libpng-dev libzip-dev unzip libarchive-tools libfontconfig-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
            locales
            libgtest-dev libbenchmark-dev libxcb-damage0-dev fonts-liberation2 fonts-nanum
            dpkg-dev desktop-file-utils appstream dbus at-spi2-core python3-pyatspi orca procps
            xvfb xauth xdotool qt6-wayland poppler-utils imagemagick time clang libclang-rt-14-dev lld
            emscripten chromium nodejs python3)

missing=()
for p in "${build_pkgs[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# The window's tests run it as a Korean desktop would, under ko_KR.UTF-8.
korean_locale=ko_KR.UTF-8
has_korean_locale() {
    locale -a 2>/dev/null | grep -qix 'ko_KR\.utf-\?8'
}

[ ${#missing[@]} -eq 0 ] && has_korean_locale && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "need root or sudo to install: ${missing[*]} (and the locale $korean_locale)" >&2
        exit 1
    fi
    sudo_cmd=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if ! has_korean_locale; then
    echo "Generating the locale $korean_locale" >&2
    # Enabled in locale.gen, so that a later locale-gen keeps it.
    if grep -q "^# *$korean_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        "${sudo_cmd[@]}" sed -i "s/^# *$korean_locale UTF-8/$korean_locale UTF-8/" /etc/locale.gen
    elif ! grep -q "^$korean_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        echo "$korean_locale UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    "${sudo_cmd[@]}" locale-gen >/dev/null
    has_korean_locale || { echo "could not generate the locale $korean_locale" >&2; exit 1; }
fi
