#!/bin/sh
# Draws the splash window's title picture (338 x 192, 24-bit): the program's name and
# its long form on a pale cyan ground inside a blue border. The PNG is kept in
# resources/; run this again only to change the picture. It is stored unfiltered and
# lightly compressed, which makes it quicker to read when the program starts.
set -e
out="${1:-$(dirname "$0")/../resources/splash.png}"
/usr/bin/convert -size 338x192 xc:'rgb(224,255,255)' \
  -fill none -stroke 'rgb(0,0,160)' -strokewidth 6 -draw 'rectangle 3,3 334,188' \
  -stroke 'rgb(0,0,160)' -strokewidth 1 -draw 'rectangle 10,10 327,181' \
  -stroke none -fill 'rgb(0,0,160)' -font Liberation-Serif-Bold -pointsize 56 \
  -gravity north -annotate +0+30 'KORMIST' \
  -font Liberation-Serif-Bold-Italic -pointsize 15 \
  -annotate +0+110 'Knowledge-based Quality Model' \
  -annotate +0+132 'for Adhesive Bonding' \
  -depth 8 -type TrueColor -define png:color-type=2 \
  -define png:compression-filter=0 -define png:compression-level=1 "$out"
