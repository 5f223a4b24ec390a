#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Wortlinde
# need, when they are missing. Sourced by ./run and ./test.
set -euo pipefail

wortlinde_packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev libqt6opengl6-dev
    espeak-ng sox
    libgif-dev
    fonts-comic-neue fonts-dejavu-core fonts-noto-color-emoji
    # the icons, and the checks of the menu entry and the metainfo
    librsvg2-bin desktop-file-utils appstream
    # cpack's Debian package, which finds the libraries the program links
    dpkg-dev file
)

missing=()
for package in "${wortlinde_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
