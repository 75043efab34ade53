#!/bin/sh
# Draws the program icon in the hicolor sizes, in the splash picture's style: a blue
# "K" in Liberation Serif Bold on the pale cyan ground inside a blue double border.
# The PNGs are kept in resources/icons/ (kormist-SIZE.png); run this again only to
# change the icon.
set -e
out="${1:-$(dirname "$0")/../resources/icons}"
mkdir -p "$out"
for size in 16 22 24 32 48 64 128 256; do
  # The outer border is about 1/16 of the side, the inner line 1/64 (at least 1 pixel);
  # the inner line is left out where it would touch the outer one.
  outer=$(( (size + 15) / 16 ))
  last=$((size - 1))
  half=$(( (outer + 1) / 2 ))
  set -- -fill none -stroke 'rgb(0,0,160)' -strokewidth "$outer" \
    -draw "rectangle $((half - 1)),$((half - 1)) $((last - half + 1)),$((last - half + 1))"
  if [ "$size" -ge 32 ]; then
    inner=$(( (size + 63) / 64 ))
    gap=$((outer * 2 + inner))
    set -- "$@" -strokewidth "$inner" -draw "rectangle $gap,$gap $((last - gap)),$((last - gap))"
  fi
  /usr/bin/convert -size "${size}x${size}" 'xc:rgb(224,255,255)' "$@" \
    -stroke none -fill 'rgb(0,0,160)' -font Liberation-Serif-Bold \
    -pointsize "$((size * 3 / 4))" -gravity center -annotate +0+0 K \
    -strip -depth 8 -define png:color-type=2 "$out/kormist-$size.png"
done
