#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need.
# Quick when everything is already there: only missing packages reach apt-get.
# With --help-pictures it also installs what scripts/make-help-pictures.sh needs to remake the
# help document's screenshots (a window manager, xdotool, ImageMagick) and to look at its pages.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6svg6
    libxkbcommon-dev libfontconfig-dev  # Qt6Gui's CMake package looks for XKB; font names come from fontconfig
    libespeak-ng-dev espeak-ng-data libpoppler-cpp-dev libpugixml-dev libsodium-dev
    libhunspell-dev hunspell-en-us
    libgtest-dev libgmock-dev libbenchmark-dev
    acl libacl1-dev  # scripts/setup-lab.sh sets access lists with setfacl; the program reads and sets them with libacl
    zlib1g-dev  # the content check reads the pictures' PNG data
    fonts-dejavu-core xvfb xauth  # ./test runs the window placement tests and the program walk on Xvfb with openbox too
    fonts-urw-base35  # the site options test names a font family that several foundries make
    openbox xdotool  # the termination test drives the installed program on an X display with a window manager
    clang-format
    python3-markdown weasyprint  # the help document: Markdown source to PDF
    xdg-utils  # xdg-open: Help hands the guide and the help pages to the desktop's viewer and browser
    desktop-file-utils python3-gi  # the staged-program test validates the desktop entry and starts it through GIO
    pulseaudio  # ./test plays speech through a sound server of its own with a null sink
)
if [ "${1:-}" = "--help-pictures" ]; then
    packages+=(openbox xdotool imagemagick poppler-utils)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
