#!/usr/bin/env bash
# make deb's package holds exactly what an install to /usr puts there, names
# the libraries and fonts the game needs, and apt can install it.
set -u
build=${ORRANDEL_BUILD_DIR:?}
work=$(mktemp -d)
# The build's install manifest is the player's (make uninstall reads it):
# the scratch installs here leave it as it was.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest.saved"
restore() { if [ -f "$work/manifest.saved" ]; then cp -p "$work/manifest.saved" "$manifest"; else rm -f "$manifest"; fi; }
trap 'restore; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 || fail "cpack: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/out/orrandel_*_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no orrandel_*.deb: $(ls "$work/out")"

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || fail "install: $(cat "$work/install.log")"
(cd "$work/stage" && find . -type f | sed 's|^\./||' | sort) >"$work/installed.txt"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | sort >"$work/packaged.txt"
diff "$work/installed.txt" "$work/packaged.txt" >"$work/diff.txt" || fail "package and install differ: $(head "$work/diff.txt")"

[ "$(dpkg-deb -f "$deb" Package)" = orrandel ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for need in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 libvorbisfile3 libfontconfig1 \
            fonts-ipafont-gothic fonts-lato fonts-dejavu-core libgl1-mesa-dri; do
  grep -q "$need" <<<"$depends" || fail "Depends lacks $need: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no description"
# apt resolves it as a player's apt install ./orrandel_*.deb would (simulated).
(cd "$work/out" && apt-get install -s "./$(basename "$deb")") >"$work/apt.log" 2>&1 || fail "apt: $(tail "$work/apt.log")"
grep -q '^Inst orrandel' "$work/apt.log" || fail "apt would not install it: $(tail "$work/apt.log")"
echo "ok"
