#!/bin/sh
# Installs KORMIST into a temporary prefix and checks what a desktop needs: the
# program, its menu entry, its icon in every hicolor size and its AppStream metainfo;
# then builds the Debian package and checks its contents and declared dependencies.
# desktop-file-validate and appstreamcli are run when they are installed.
# Usage: tests/install/check.sh BUILD_DIR
set -u
build="${1:?usage: check.sh BUILD_DIR}"
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }

id=org.kormist.Kormist
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"

[ -x "$prefix/bin/kormist" ] || fail "bin/kormist is missing or not executable"
if [ -x "$prefix/bin/kormist" ] && command -v ldd >/dev/null 2>&1; then
  ldd "$prefix/bin/kormist" | grep 'not found' >&2 && fail "bin/kormist needs libraries that are missing"
fi

# The width and height of a PNG, from its IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x$size/apps/kormist.png"
  if [ ! -f "$icon" ]; then
    fail "the ${size}x$size icon is missing"
  elif [ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" != 89504e470d0a1a0a ]; then
    fail "the ${size}x$size icon is not a PNG"
  elif [ "$(png_size "$icon")" != "${size}x$size" ]; then
    fail "the ${size}x$size icon measures $(png_size "$icon")"
  fi
done

if [ ! -f "$desktop" ]; then
  fail "the menu entry $id.desktop is missing"
else
  grep -qx 'Exec=kormist' "$desktop" || fail "the menu entry does not start the installed kormist"
  grep -qx 'Icon=kormist' "$desktop" || fail "the menu entry does not name the installed icon"
  # The desktop matches the program's windows to the entry by their X11 window class.
  grep -qx 'StartupWMClass=KORMIST' "$desktop" || fail "the menu entry does not name the window class KORMIST"
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$desktop" >&2 || fail "desktop-file-validate rejects $id.desktop"
  else
    echo "desktop-file-validate is not installed; the menu entry was not validated"
  fi
fi

if [ ! -f "$metainfo" ]; then
  fail "the AppStream file $id.metainfo.xml is missing"
else
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
      { cat "$tmp/appstream.log" >&2; fail "appstreamcli rejects $id.metainfo.xml"; }
  else
    echo "appstreamcli is not installed; the metainfo was not validated"
  fi
fi

# The Debian package: the same files under /usr, its dependencies declared.
if command -v dpkg-deb >/dev/null 2>&1 && command -v dpkg-shlibdeps >/dev/null 2>&1 &&
  command -v file >/dev/null 2>&1; then
  if cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1; then
    deb=$(ls "$tmp/package"/*.deb 2>/dev/null | head -n 1)
    if [ -z "$deb" ]; then
      fail "cpack made no .deb"
    else
      dpkg-deb -c "$deb" | awk '{ print $NF }' >"$tmp/contents"
      for file in ./usr/bin/kormist ./usr/share/applications/$id.desktop \
        ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/kormist.png \
        ./usr/share/icons/hicolor/16x16/apps/kormist.png; do
        grep -qx "$file" "$tmp/contents" || fail "the package lacks $file"
      done
      depends=$(dpkg-deb -f "$deb" Depends)
      for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins \
        fonts-liberation; do
        echo "$depends" | tr ',' '\n' | grep -q "^ *$package\( \|$\)" ||
          fail "the package does not depend on $package (Depends: $depends)"
      done
      [ "$(dpkg-deb -f "$deb" Package)" = kormist ] || fail "the package is not named kormist"
    fi
  else
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
  fi
else
  echo "dpkg-deb, dpkg-shlibdeps or file is not installed; the package was not built"
fi

if [ "$failures" -ne 0 ]; then
  echo "install: $failures check(s) failed" >&2
  exit 1
fi
echo "install: every installed file and the package are as expected"
