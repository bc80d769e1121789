#!/bin/sh
# `cmake --install` into a scratch root lays out what a desktop needs, and
# Debian's own validators accept the desktop entry, the AppStream metadata
# and the MIME type (a validator whose program is missing is skipped, with a
# message).  Every outside program runs under a time limit.
#   sh install.sh BIN_DIR SOURCE_DIR   (BIN_DIR is BUILD/bin)
. "$(dirname "$0")/lib/common.sh"

build="$(cd "$bin/.." && pwd)"
root="$work/root"
limit="timeout 60"
skipped=""
skip() {
    echo "install: $1 is not installed; $2 not checked (scripts/install-deps installs it)"
    skipped="$skipped $1"
}
have() {
    command -v "$1" >/dev/null 2>&1
}

if ! DESTDIR="$root" $limit cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    fail "cmake --install failed: $(tail -n 5 "$work/install.log")"
    exit 1
fi
usr="$root/usr"

# Exactly these files, nothing left out and nothing else.
desktop="$(cd "$usr/share/applications" 2>/dev/null && ls)"
id="${desktop%.desktop}"
cat >"$work/expected" <<EOF
usr/bin/tamlor
usr/bin/tamlor-batch
usr/bin/tamlor-preview
usr/bin/tamlor-template
usr/share/applications/$id.desktop
usr/share/doc/tamlor/changelog.gz
usr/share/doc/tamlor/copyright
usr/share/icons/hicolor/128x128/apps/tamlor.png
usr/share/icons/hicolor/16x16/apps/tamlor.png
usr/share/icons/hicolor/256x256/apps/tamlor.png
usr/share/icons/hicolor/32x32/apps/tamlor.png
usr/share/icons/hicolor/48x48/apps/tamlor.png
usr/share/icons/hicolor/64x64/apps/tamlor.png
usr/share/icons/hicolor/scalable/apps/tamlor.svg
usr/share/man/man1/tamlor-batch.1.gz
usr/share/man/man1/tamlor-preview.1.gz
usr/share/man/man1/tamlor-template.1.gz
usr/share/man/man1/tamlor.1.gz
usr/share/metainfo/$id.metainfo.xml
usr/share/mime/packages/tamlor.xml
usr/share/tamlor/demo.batch
usr/share/tamlor/demo.kfs
usr/share/tamlor/map.bmp
usr/share/tamlor/strlng.ini
usr/share/tamlor/template.set
EOF
(cd "$root" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
LC_ALL=C sort "$work/expected" -o "$work/expected"
cmp -s "$work/expected" "$work/installed" ||
    fail "installed files differ from the expected (- expected, + installed):
$(diff "$work/expected" "$work/installed" | grep '^[<>]' | sed 's/^</-/; s/^>/+/')"

for program in tamlor tamlor-batch tamlor-preview tamlor-template; do
    [ -x "$usr/bin/$program" ] || fail "$program is not executable"
done
for file in template.set strlng.ini demo.kfs demo.batch map.bmp; do
    cmp -s "$src/examples/$file" "$usr/share/tamlor/$file" || fail "share/tamlor/$file differs from examples/"
done
case "$id" in
    *.*.*) ;;
    *) fail "the desktop entry's name '$desktop' is no reverse-domain id" ;;
esac

# The installed programs run, and find the installed sample set usable.
$limit "$usr/bin/tamlor" --help >"$work/out" 2>&1 || fail "tamlor --help: $(cat "$work/out")"
$limit "$usr/bin/tamlor-template" check "$usr/share/tamlor/template.set" >"$work/out" 2>&1 ||
    fail "tamlor-template check on the installed set: $(tail -n 3 "$work/out")"

# Each icon is the size its folder says: a PNG's width and height are the
# big-endian words at byte 16.
for size in 16 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x$size/apps/tamlor.png"
    [ -f "$png" ] || continue
    got="$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')"
    [ "$got" = "${size}x$size" ] || fail "icon ${size}x$size is $got"
done

# The desktop entry: what opens the editor, with what, and where it is listed.
entry="$usr/share/applications/$desktop"
for line in "Exec=tamlor %f" "Icon=tamlor" "Type=Application" \
    "MimeType=application/x-tamlor-sequence;" "Categories=Graphics;2DGraphics;"; do
    grep -qxF "$line" "$entry" 2>/dev/null || fail "$desktop lacks the line '$line'"
done
if have desktop-file-validate; then
    $limit desktop-file-validate "$entry" >"$work/out" 2>&1 || fail "desktop-file-validate: $(cat "$work/out")"
else
    skip desktop-file-validate "the desktop entry"
fi

# The metadata names the desktop entry it describes and the release.
metainfo="$usr/share/metainfo/$id.metainfo.xml"
grep -qF "<id>$id</id>" "$metainfo" || fail "metainfo: no <id>$id</id>"
grep -qF "<launchable type=\"desktop-id\">$desktop</launchable>" "$metainfo" ||
    fail "metainfo: launchable is not $desktop"
grep -qF '<release version="2.0.0" date="2026-12-13">' "$metainfo" || fail "metainfo: no 2.0.0 release"
if have appstreamcli; then
    $limit appstreamcli validate --no-net --pedantic "$metainfo" >"$work/out" 2>&1 ||
        fail "appstreamcli validate: $(cat "$work/out")"
    # The tree: the metadata finds its desktop entry.
    $limit appstreamcli validate-tree --no-net --pedantic "$root" >"$work/out" 2>&1 ||
        fail "appstreamcli validate-tree: $(cat "$work/out")"
else
    skip appstreamcli "the AppStream metadata"
fi

# Manual pages: whole gzip files that groff formats without a warning.
for program in tamlor tamlor-batch tamlor-preview tamlor-template; do
    page="$usr/share/man/man1/$program.1.gz"
    [ -f "$page" ] || continue
    gzip -t "$page" 2>/dev/null || fail "$program.1.gz is no gzip file"
    if have groff; then
        warnings="$(gzip -dc "$page" | LC_ALL=C.UTF-8 $limit groff -man -ww -z -Tutf8 2>&1)"
        [ -z "$warnings" ] || fail "groff on $program.1: $warnings"
    fi
done
have groff || skip groff "the manual pages' formatting"

# The MIME type: a private database of the installed rule alone (the
# system's for everything else) recognises the demo by its name, and by its
# first line when renamed; a plain text file stays plain text.
if have update-mime-database && have gio; then
    data="$work/data"
    mkdir -p "$data/mime/packages" "$work/files"
    cp "$usr/share/mime/packages/tamlor.xml" "$data/mime/packages/"
    XDG_DATA_HOME="$data" $limit update-mime-database "$data/mime" >"$work/out" 2>&1 ||
        fail "update-mime-database: $(cat "$work/out")"
    [ -s "$work/out" ] && fail "update-mime-database complains: $(cat "$work/out")"
    cp "$src/examples/demo.kfs" "$work/files/demo.kfs"
    cp "$src/examples/demo.kfs" "$work/files/demo sequence"
    printf 'TEMPLATES are text\n' >"$work/files/notes"
    for pair in "demo.kfs=application/x-tamlor-sequence" \
        "demo sequence=application/x-tamlor-sequence" "notes=text/plain"; do
        file="${pair%%=*}"
        want="${pair#*=}"
        got="$(XDG_DATA_HOME="$data" GIO_USE_VFS=local $limit gio info \
            -a standard::content-type "$work/files/$file" 2>&1 | sed -n 's/.*content-type: //p')"
        [ "$got" = "$want" ] || fail "'$file' is taken for '$got', expected $want"
    done
else
    skip "update-mime-database or gio" "the MIME type's recognition"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "install: all passed${skipped:+ (skipped:$skipped)}"
