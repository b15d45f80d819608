#!/usr/bin/env bash
# Makes docs/capture.gif, the README's few seconds of real play: a recorded playthrough (pointer events that win the
# level) is replayed headless, and every few frames are drawn and joined into an animated image.
# Usage: tools/make_capture.sh [LEVEL [FIRST_FRAME [SECONDS]]]; it needs ffmpeg, which it installs when missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
level=${1:-1}
first=${2:-60}
seconds=${3:-8}
fps=10
step=$((60 / fps))
input="$root/tools/playthroughs/level${level}_win.input"
[[ -f "$input" ]] || { echo "no recorded playthrough $input" >&2; exit 2; }

if ! command -v ffmpeg >/dev/null; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ffmpeg
fi
"$root/tools/ensure_packages.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target skarvel

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=$((seconds * fps))
# Each frame is its own run from the level's start: the replay is exact, so frame N is the same in every run.
for ((i = 0; i < count; ++i)); do
  frame=$((first + i * step))
  "$root/build/release/skarvel" --headless --seed 7 --scene "$level" --input "$input" --frames "$frame" \
    --data-dir "$work/data$i" --screenshot "$(printf '%s/frame%04d.png' "$work" "$i")" >/dev/null
  rm -rf "$work/data$i"
done
ffmpeg -loglevel error -y -framerate "$fps" -i "$work/frame%04d.png" \
  -vf "scale=270:-1:flags=lanczos,split[a][b];[a]palettegen=max_colors=96[p];[b][p]paletteuse=dither=bayer" \
  "$root/docs/capture.gif"
echo "docs/capture.gif: $count frames, $(du -k "$root/docs/capture.gif" | cut -f1) KiB"
