#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked with dpkg-deb, its orvane-render
# draws the default surface exactly as the README's picture, its orvane answers
# --version without a screen, and it holds the desktop entry, icon, metainfo,
# manual pages and copyright in their places.
#
# usage: package_test.sh ORVANE_DEB
set -euo pipefail
deb=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
version=$(dpkg-deb -f "$deb" Version)

[[ $(env -u DISPLAY QT_QPA_PLATFORM=xcb "$usr/bin/orvane" --version) == "orvane $version" ]] ||
  fail "orvane --version does not print 'orvane $version' without a screen"
"$usr/bin/orvane-render" -o "$work/torus.png" || fail "the packaged orvane-render failed"
# Pixel for pixel (the PNG encoders may differ in their bytes).
differing=$(compare -metric AE "$work/torus.png" "$root/docs/torus.png" null: 2>&1) || true
[[ $differing == 0 ]] || fail "the packaged orvane-render drew another picture than docs/torus.png ($differing pixels differ)"

for file in share/applications/org.orvane.Orvane.desktop share/metainfo/org.orvane.Orvane.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.orvane.Orvane.svg share/icons/hicolor/48x48/apps/org.orvane.Orvane.png \
    share/man/man1/orvane.1.gz share/man/man1/orvane-render.1.gz share/doc/orvane/copyright; do
  [[ -s $usr/$file ]] || fail "the package lacks /usr/$file"
done
desktop-file-validate "$usr/share/applications/org.orvane.Orvane.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$usr/share/metainfo/org.orvane.Orvane.metainfo.xml" >/dev/null || fail "metainfo"
zcat "$usr/share/man/man1/orvane-render.1.gz" | grep -q 'light\\-alfa' || fail "orvane-render.1 lacks its options"
zcat "$usr/share/man/man1/orvane.1.gz" | grep -q "SURFACE FILES" || fail "orvane.1 lacks its surface files"
dpkg-deb -f "$deb" Depends | grep -q fonts-liberation || fail "the package does not depend on fonts-liberation"
echo "package: all checks passed ($deb)"
