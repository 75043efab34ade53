#!/bin/sh
# Installs KORMIST into a temporary prefix and checks what a desktop needs: the
# program, its menu entry, its icon in every hicolor size, its AppStream metainfo, the
# type of its project files (which the desktop then opens with the menu entry) and its
# manual page; then builds the Debian package once and checks its contents, its declared
# dependencies, the hardening of its program and what lintian says of it.
# A check whose tool is not installed is left out with a note (make test installs them).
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
have() { command -v "$1" >/dev/null 2>&1; }
# A file's lines on the error output, under a heading.
show() {
  echo "--- $1" >&2
  cat "$2" >&2
}

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 ||
  { cat "$tmp/install.log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }

id=org.kormist.kormist
type=application/x-kormist-project
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
mimexml="$prefix/share/mime/packages/kormist.xml"
manpage="$prefix/share/man/man1/kormist.1.gz"

[ -x "$prefix/bin/kormist" ] || fail "bin/kormist is missing or not executable"
if [ -x "$prefix/bin/kormist" ] && have ldd; then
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
  # Each line the desktop needs, with what goes wrong without it.
  while IFS='|' read -r line problem; do
    grep -qxF "$line" "$desktop" || fail "the menu entry lacks '$line': $problem"
  done <<EOF
Exec=kormist %f|it does not start the installed kormist with the file opened
Icon=kormist|it does not name the installed icon
MimeType=$type;|project files are not opened with it
Categories=Qt;Science;Engineering;|menus do not show it among the engineering programs
StartupWMClass=KORMIST|the desktop does not match the program's windows (X11 class KORMIST) to it
EOF
  if have desktop-file-validate; then
    desktop-file-validate "$desktop" >"$tmp/desktop.log" 2>&1 && [ ! -s "$tmp/desktop.log" ] ||
      { show desktop-file-validate "$tmp/desktop.log"; fail "desktop-file-validate finds fault with $id.desktop"; }
  else
    echo "desktop-file-validate is not installed; the menu entry was not validated"
  fi
fi

if [ ! -f "$metainfo" ]; then
  fail "the AppStream file $id.metainfo.xml is missing"
else
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  if have appstreamcli; then
    appstreamcli validate --pedantic --no-net "$metainfo" >"$tmp/appstream.log" 2>&1 ||
      { show appstreamcli "$tmp/appstream.log"; fail "appstreamcli validate --pedantic finds fault with $id.metainfo.xml"; }
  else
    echo "appstreamcli is not installed; the metainfo was not validated"
  fi
fi

# The desktop as a user who has just installed KORMIST sees it: nothing of the user's own
# or of the system's, only what the installation brought, and its own program first.
home="$tmp/home"
mkdir -p "$home/.config" "$home/.local/share" "$home/xdg"
desktop_env() {
  env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CONFIG_DIRS="$home/xdg" \
    XDG_DATA_HOME="$home/.local/share" XDG_DATA_DIRS="$prefix/share" PATH="$prefix/bin:$PATH" \
    LC_ALL=C "$@"
}

# The project files' type: a valid shared-mime-info package that names every .prj.
if [ ! -f "$mimexml" ]; then
  fail "the type of project files, mime/packages/kormist.xml, is missing"
elif ! have update-mime-database; then
  echo "update-mime-database is not installed; the type of project files was not checked"
else
  # update-mime-database reports a bad package on its error output, and succeeds anyway.
  desktop_env update-mime-database "$prefix/share/mime" >"$tmp/mime.log" 2>&1
  if [ -s "$tmp/mime.log" ]; then
    show update-mime-database "$tmp/mime.log"
    fail "update-mime-database finds fault with kormist.xml"
  fi
  made="$prefix/share/mime/$type.xml"
  if [ ! -f "$made" ]; then
    fail "update-mime-database made no $type from kormist.xml"
  else
    grep -q "<glob pattern=\"\*.prj\"/>" "$made" || fail "$type does not take the files named *.prj"
    grep -q "<sub-class-of type=\"text/plain\"/>" "$made" ||
      fail "$type is no kind of text/plain, so a text editor is no longer offered for other programs' .prj"
    grep -q "<comment>..*</comment>" "$made" || fail "$type has no comment for the file manager to show"
  fi

  # What the desktop answers for a project, through each way xdg-mime asks: GIO on
  # GNOME (as its file manager does), the File::MimeInfo mimetype program elsewhere.
  printf '"1"\r\n"A-123"\r\n' >"$tmp/x.prj"
  while read -r session tool; do
    if ! have xdg-mime || ! have "$tool"; then
      echo "xdg-mime or $tool is not installed; xdg-mime on $session did not look up project files"
      continue
    fi
    found=$(cd "$tmp" && desktop_env XDG_CURRENT_DESKTOP="$session" xdg-mime query filetype x.prj 2>&1)
    [ "$found" = "$type" ] || fail "on $session xdg-mime takes x.prj for '$found', not $type"
  done <<EOF
GNOME gio
X-Generic mimetype
EOF

  # The menu entry opens project files: after update-desktop-database, as the package's
  # trigger runs it, both xdg-mime and GIO name it.
  if have update-desktop-database && have xdg-mime; then
    desktop_env update-desktop-database "$prefix/share/applications" >"$tmp/desktopdb.log" 2>&1 ||
      { show update-desktop-database "$tmp/desktopdb.log"; fail "update-desktop-database failed"; }
    chosen=$(desktop_env XDG_CURRENT_DESKTOP=X-Generic xdg-mime query default "$type" 2>&1)
    [ "$chosen" = "$id.desktop" ] || fail "xdg-mime opens $type with '$chosen', not $id.desktop"
    if have gio; then
      desktop_env gio mime "$type" >"$tmp/gio.log" 2>&1
      head -n 1 "$tmp/gio.log" | grep -q ": $id.desktop\$" ||
        { show "gio mime $type" "$tmp/gio.log"; fail "GIO does not open $type with $id.desktop"; }
    fi
  else
    echo "update-desktop-database or xdg-mime is not installed; the program for project files was not looked up"
  fi
fi

# The manual page: found by man under the prefix, rendered without a complaint, holding
# what a reader looks for.
if [ ! -f "$manpage" ]; then
  fail "the manual page man1/kormist.1.gz is missing"
elif ! gzip -t "$manpage" 2>/dev/null; then
  fail "man1/kormist.1.gz is not gzip-compressed"
elif ! have man; then
  echo "man is not installed; the manual page was not rendered"
else
  found=$(MANPATH="$prefix/share/man" MAN_DISABLE_SECCOMP=1 man -w kormist 2>&1)
  [ "$found" = "$manpage" ] || fail "man kormist finds '$found', not the installed page"
  LC_ALL=C MANWIDTH=80 MAN_DISABLE_SECCOMP=1 man --warnings -l "$manpage" >"$tmp/man.txt" 2>"$tmp/man.log" ||
    fail "man -l cannot render the manual page"
  [ -s "$tmp/man.log" ] && { show "man --warnings" "$tmp/man.log"; fail "the manual page renders with warnings"; }
  while IFS='|' read -r text what; do
    grep -qF -- "$text" "$tmp/man.txt" || fail "the manual page lacks $what ('$text')"
  done <<EOF
kormist - quality-assurance advisor for adhesive bonding|its NAME line
kormist [FILE.prj]|the command line in its SYNOPSIS
--help|the option --help
--version|the option --version
-style name|Qt's option -style
-platform name|Qt's option -platform
quality.dat|the quality data file among its FILES
KORMIST.conf|the settings among its FILES
EOF
fi

# The Debian package: the same files under /usr, its dependencies declared, its program
# hardened, and lintian finding no error and no warning.
if have dpkg-deb && have dpkg-shlibdeps && have file; then
  if cpack --config "$build/CPackConfig.cmake" -B "$tmp/package" >"$tmp/cpack.log" 2>&1; then
    deb=$(ls "$tmp/package"/*.deb 2>/dev/null | head -n 1)
    if [ -z "$deb" ]; then
      fail "cpack made no .deb"
    else
      dpkg-deb -c "$deb" | awk '{ print $NF }' >"$tmp/contents"
      for file in ./usr/bin/kormist ./usr/share/applications/$id.desktop \
        ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/256x256/apps/kormist.png \
        ./usr/share/icons/hicolor/16x16/apps/kormist.png ./usr/share/mime/packages/kormist.xml \
        ./usr/share/man/man1/kormist.1.gz ./usr/share/doc/kormist/copyright \
        ./usr/share/doc/kormist/changelog.gz; do
        grep -qxF "$file" "$tmp/contents" || fail "the package lacks $file"
      done
      # The caches are made on the user's system by the triggers, never shipped.
      grep -q '^\./usr/share/mime/[^p]\|mimeinfo\.cache$' "$tmp/contents" &&
        fail "the package holds a MIME or desktop cache"

      # Each relation of Depends without its version, alternatives as "a|b".
      dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -e 's/([^)]*)//g' -e 's/[[:space:]]//g' >"$tmp/depends"
      for relation in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
        qt6-qpa-plugins 'fonts-liberation2|fonts-liberation' fonts-dejavu-core; do
        grep -qxF "$relation" "$tmp/depends" ||
          fail "the package does not depend on $relation (Depends: $(dpkg-deb -f "$deb" Depends))"
      done
      [ "$(dpkg-deb -f "$deb" Package)" = kormist ] || fail "the package is not named kormist"

      # An optimised build is hardened: read-only relocations bound at start and the
      # stack protector (the _FORTIFY_SOURCE checks show only where a libc call has a
      # size the compiler knows, which lintian reports).
      buildtype=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
      case "$buildtype" in
        Release | RelWithDebInfo | MinSizeRel)
          if have readelf; then
            dpkg-deb -x "$deb" "$tmp/unpacked"
            program="$tmp/unpacked/usr/bin/kormist"
            readelf -lW "$program" | grep -q GNU_RELRO || fail "the packaged kormist has no RELRO segment"
            readelf -dW "$program" | grep -q 'BIND_NOW\|Flags:.* NOW' || fail "the packaged kormist is not bound now"
            readelf --dyn-syms -W "$program" | grep -q __stack_chk_fail ||
              fail "the packaged kormist is built without the stack protector"
          fi
          ;;
      esac

      if have lintian; then
        # Exit status 2 for an error or a warning, 1 when lintian itself cannot run.
        if ! lintian --fail-on error,warning --color never "$deb" >"$tmp/lintian.log" 2>&1; then
          show lintian "$tmp/lintian.log"
          fail "lintian reports errors or warnings, or cannot check the package"
        fi
      else
        echo "lintian is not installed; the package was not checked by it"
      fi
    fi
  else
    show cpack "$tmp/cpack.log"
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
