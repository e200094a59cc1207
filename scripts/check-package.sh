#!/usr/bin/env bash
# Checks a built Debian package: what it installs and what it depends on.
# Usage: scripts/check-package.sh [build/package/tindrel_*.deb]
# Exits 77 (skipped) when no package has been built (`make package`).
set -euo pipefail
cd "$(dirname "$0")/.."
deb="${1:-$(ls build/package/tindrel_*.deb 2>/dev/null | head -n 1 || true)}"
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "no package built; run 'make package' first"
  exit 77
fi

contents="$(dpkg-deb --contents "$deb")"
missing=0
for path in \
  ./usr/bin/tindrel \
  ./usr/share/applications/com.tindrel.app.desktop \
  ./usr/share/mime/packages/com.tindrel.app.xml \
  ./usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/com.tindrel.app.png; do
  if ! grep -q " ${path}\$" <<<"$contents"; then
    echo "missing from $deb: $path"
    missing=1
  fi
done

depends="$(dpkg-deb --field "$deb" Depends)"
for needed in libqt6widgets6 libegl1 libsodium23 libepoxy0 libgl1-mesa-dri; do
  if ! grep -q "$needed" <<<"$depends"; then
    echo "package does not depend on $needed (Depends: $depends)"
    missing=1
  fi
done
[ "$missing" -eq 0 ] && echo "package contents and dependencies: ok ($deb)"
exit "$missing"
