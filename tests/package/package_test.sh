#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked with dpkg-deb, its orvane-render
# draws the default surface exactly as the README's picture, its orvane answers
# --version without a screen, and it holds the desktop entry, icon, metainfo,
# manual pages and copyright in their places. Its binaries are hardened, and the
# hardening changes nothing the tool draws or evaluates: every example's picture
# (full and animated) and a table of --eval values are byte for byte those of
# the plain build (PLAIN_ORVANE_RENDER, by default build/orvane-render). No
# installed file holds a path of the machine that built it.
#
# usage: package_test.sh ORVANE_DEB [PLAIN_ORVANE_RENDER]
set -euo pipefail
deb=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
plain=${2:-$root/build/orvane-render}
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
dpkg-deb -f "$deb" Depends | grep -q fonts-dejavu-core || fail "the package does not depend on fonts-dejavu-core"
dpkg-deb -f "$deb" Depends | grep -q libfreetype || fail "the package does not depend on FreeType"
# hardening-check passes "unknown" (a stack-clash probe needs a frame larger than a page).
hardening-check "$usr/bin/orvane" "$usr/bin/orvane-render" >"$work/hardening" ||
  fail "hardening-check: $(grep -v ': yes' "$work/hardening")"
for protection in "Stack protected" "Fortify Source functions" "Read-only relocations" "Immediate binding" \
    "Control flow integrity"; do
  [[ $(grep -c "$protection: yes" "$work/hardening") == 2 ]] || fail "not both binaries have $protection"
done
[[ $(grep -c "Stack clash protection: \(yes\|unknown\)" "$work/hardening") == 2 ]] ||
  fail "not both binaries have stack clash protection"

# The hardened tool against the plain one: the same bytes for every picture and value.
hardened=$usr/bin/orvane-render
[[ -x $plain ]] || fail "no plain build at $plain (build it first)"
pictures=0
values=0
for example in "$root"/examples/*.orvane; do
  name=$(basename "$example" .orvane)
  for mode in "" --animate; do
    "$plain" $mode "$example" -o "$work/plain.ppm" 2>"$work/plain.err" && plain_status=0 || plain_status=$?
    "$hardened" $mode "$example" -o "$work/hardened.ppm" 2>"$work/hardened.err" && hardened_status=0 || hardened_status=$?
    [[ $plain_status == "$hardened_status" ]] || fail "$name $mode: exit $hardened_status, the plain build's $plain_status"
    cmp -s "$work/plain.ppm" "$work/hardened.ppm" || fail "$name $mode: the hardened build draws another picture"
    cmp -s "$work/plain.err" "$work/hardened.err" || fail "$name $mode: the hardened build says otherwise"
    pictures=$((pictures + 1))
  done
done
for formula in "sin(r)*(4+2*cos(s))" "2^0.5" "(1+r/1000000)^1000000" "ln(r)*exp(s)" "arcsin(r/4)+arccos(s/8)" \
    "tan(r)/sqrt(s)" "f(s)*sqr(r)" "1/(r-r)" "10^400"; do
  for point in "--r 1.5 --s 2.25" "--r -3.14 --s 6.28" "--r 0.1 --s 1e-300"; do
    # shellcheck disable=SC2086
    plain_out=$("$plain" --eval "$formula" $point 2>&1) || true
    # shellcheck disable=SC2086
    hardened_out=$("$hardened" --eval "$formula" $point 2>&1) || true
    [[ $plain_out == "$hardened_out" ]] || fail "--eval $formula $point: '$hardened_out', the plain build's '$plain_out'"
    values=$((values + 1))
  done
done

# No installed file names the build machine's folders.
for path in "$root" "$(cd "$(dirname "$deb")" && pwd)"; do
  if grep -rlaF -- "$path/" "$work/root" >"$work/paths"; then
    fail "installed files hold the build path $path: $(tr '\n' ' ' <"$work/paths")"
  fi
done
echo "package: all checks passed ($deb; $pictures pictures and $values values as the plain build's)"
