#!/bin/sh
# Builds the video maker and makes the splash video and the test pattern of the video tests.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++20 -O2 -Wall -Wextra -o "$work/make_video" "$root/tools/make_video/make_video.cpp" \
  $(pkg-config --cflags --libs theoraenc ogg freetype2)
mkdir -p "$root/assets/video" "$root/tests/engine/audio/fixtures"
"$work/make_video" /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf \
  "$root/assets/video/splash.ogv" "$root/tests/engine/audio/fixtures/pattern.ogv"
ls -l "$root/assets/video/splash.ogv" "$root/tests/engine/audio/fixtures/pattern.ogv"
