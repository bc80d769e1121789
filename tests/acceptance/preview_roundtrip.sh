#!/bin/sh
# tamlor-batch renders a small sequence whose keyframes fix colours and
# places; tamlor-preview must show those pixels, write the pictures asked
# for, and tell sound files from damaged ones.
#   sh preview_roundtrip.sh BIN_DIR SOURCE_DIR
. "$(dirname "$0")/lib/common.sh"
preview() {  # runs tamlor-preview with the arguments; keeps status, stdout, stderr
    "$bin/tamlor-preview" "$@" >"$work/stdout.txt" 2>"$work/stderr.txt"
    status=$?
}
expect_status() {  # NAME STATUS
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2 (stderr: $(head -c 600 "$work/stderr.txt"))"
}
expect_err() {  # NAME PATTERN
    grep -q -- "$2" "$work/stderr.txt" || fail "$1: stderr lacks '$2' (it was [$(head -c 600 "$work/stderr.txt")])"
}
# pixel NAME FILE X Y R G B: the pixel within 1 of (R, G, B)
pixel() {
    got="$("$bin/preview_probe" pixel "$2" "$3" "$4")" || { fail "$1: cannot read $2"; return; }
    set -- "$1" "$2" "$3" "$4" "$5" "$6" "$7" $got
    for i in 1 2 3; do
        eval "want=\${$((4 + i))}; have=\${$((7 + i))}"
        d=$((have - want))
        [ "$d" -ge -1 ] && [ "$d" -le 1 ] || { fail "$1: pixel $3,$4 of $(basename "$2") is $got, expected $5 $6 $7"; return; }
    done
}

# One filled square that never moves, pure green at alpha 1.0; one red
# square at alpha 0.5 (opacity byte 102) sliding 200 px right over 20 frames.
cat >"$work/template.set" <<'SET'
TEMPLATE Square
4

P0 MOVETO P1 LINETO P2 LINETO P3 LINETO P0 LINETO
SET
printf 'TEMPLATE Square\r\nTEMPLATE Square\r\n' >"$work/seq.kfs"
printf '0 0 65280 0 1.000000 100 100 200 100 200 200 100 200\r\n' >>"$work/seq.kfs"
printf '0 20 65280 0 1.000000 100 100 200 100 200 200 100 200\r\n' >>"$work/seq.kfs"
printf '1 0 255 0 0.500000 300 100 340 100 340 140 300 140\r\n' >>"$work/seq.kfs"
printf '1 20 255 0 0.500000 500 100 540 100 540 140 500 140\r\n\r\n' >>"$work/seq.kfs"
printf 'out seq.kfs 10\n' >"$work/seq.batch"
(cd "$work" && "$bin/tamlor-batch" seq.batch >batch.txt 2>&1) || fail "tamlor-batch failed: $(cat "$work/batch.txt")"
[ -f "$work/out/part1.off" ] || { echo "FAIL: no briefing files" >&2; exit 1; }

# Usage.
preview --help
expect_status "--help" 0
grep -q -- "--frames A-B" "$work/stdout.txt" || fail "--help does not explain --frames"
preview
expect_status "no directory" 2
preview "$work/out" --frames 9-3
expect_status "reversed range" 2
expect_err "reversed range" "ends before it begins"
preview "$work/nothere"
expect_status "missing directory" 2
expect_err "missing directory" "no such directory"
preview "$work/out" --frames 40-50 --out "$work/none"
expect_status "frames past the end" 2
expect_err "frames past the end" "frames 0-19"

# Every frame, numbered across both parts.
preview "$work/out" --out "$work/all"
expect_status "all frames" 0
n="$(ls "$work/all" | grep -c '^frame_[0-9]*\.png$')"
[ "$n" -eq 20 ] || fail "all frames: $n PNGs, expected 20"
pixel "frame 0 green" "$work/all/frame_00000.png" 150 150 0 255 0
pixel "frame 0 red" "$work/all/frame_00000.png" 320 120 128 0 0
pixel "frame 0 black" "$work/all/frame_00000.png" 50 50 0 0 0
pixel "frame 10 green" "$work/all/frame_00010.png" 150 150 0 255 0
pixel "frame 10 red" "$work/all/frame_00010.png" 420 120 128 0 0
pixel "frame 10 red gone" "$work/all/frame_00010.png" 320 120 0 0 0
pixel "frame 19 red" "$work/all/frame_00019.png" 510 120 128 0 0
[ "$("$bin/preview_probe" size "$work/all/frame_00007.png")" = "768 384" ] || fail "frame size is not 768 x 384"

# A range, and a single frame.
preview "$work/out" --frames 9-11 --out "$work/some"
expect_status "range" 0
[ "$(ls "$work/some" | tr '\n' ' ')" = "frame_00009.png frame_00010.png frame_00011.png " ] ||
    fail "range 9-11 wrote: $(ls "$work/some" | tr '\n' ' ')"
preview "$work/out" --frames=5 --out "$work/one"
expect_status "single frame" 0
[ "$(ls "$work/one")" = "frame_00005.png" ] || fail "frame 5 alone wrote: $(ls "$work/one")"

# Over a background: the opaque square hides it, the map shows elsewhere.
preview "$work/out" --frames 0 --background "$src/examples/map.bmp" --out "$work/map"
expect_status "background" 0
pixel "background under green" "$work/map/frame_00000.png" 150 150 0 255 0
printf 'GIF89a, not a bitmap' >"$work/bad.bmp"
preview "$work/out" --background "$work/bad.bmp" --out "$work/map"
expect_status "bad background" 2
expect_err "bad background" "bad.bmp: not a BMP file"

# Contact sheet and GIF.
preview "$work/out" --sheet --gif "$work/anim.gif" --out "$work/review"
expect_status "sheet and gif" 0
[ "$("$bin/preview_probe" size "$work/review/sheet.png")" = "1576 608" ] ||
    fail "sheet: size $("$bin/preview_probe" size "$work/review/sheet.png"), expected 12 thumbnails in 4 x 3"
[ "$(ls "$work/review")" = "sheet.png" ] || fail "sheet: frame PNGs written as well: $(ls "$work/review" | head -3)"
[ "$("$bin/preview_probe" gif-frames "$work/anim.gif")" = "20" ] ||
    fail "gif: $("$bin/preview_probe" gif-frames "$work/anim.gif") images, expected 20"

# --check on the sound files, then on copies damaged in each way it detects.
preview "$work/out" --check
expect_status "check sound" 0
[ -s "$work/stdout.txt" ] && fail "check sound: wrote to stdout"
damaged() {  # NAME: a fresh copy of the briefing in $work/bad
    rm -rf "$work/bad"
    cp -r "$work/out" "$work/bad"
}
damaged
size="$(wc -c <"$work/bad/part1.dat")"
head -c $((size - 300)) "$work/out/part1.dat" >"$work/bad/part1.dat"
preview "$work/bad" --check
expect_status "truncated" 1
expect_err "truncated" "part1.dat: offset [0-9]*: row [0-9]*: row length"

damaged
printf '\007' | dd of="$work/bad/part0.dat" bs=1 seek=8 conv=notrunc 2>/dev/null
preview "$work/bad" --check
expect_status "bad header" 1
expect_err "bad header" "part0.dat: offset 8: mask type byte is 0x07, expected 0xA1"
preview "$work/bad" --out "$work/bad-pictures"
expect_status "bad header, pictures" 1
expect_err "bad header, pictures" "part0.off:1: the mask at offset 0 cannot be decoded"

damaged
sed '2s/^1 [0-9]*/1 5/' "$work/out/part0.off" >"$work/bad/part0.off"
preview "$work/bad" --check
expect_status "mid-mask offset" 1
expect_err "mid-mask offset" "part0.off:2: offset 5 points inside the mask that starts at 0"

damaged
sed '3s/ [0-9]*\r$/\r/' "$work/out/part1.off" >"$work/bad/part1.off"
preview "$work/bad" --check
expect_status "short line" 1
expect_err "short line" "part1.off:3: expected four integers"

# A .dat grown to 6 GB by a hole after its masks: only the masks the index
# names are read, so part 1 still shows, and --check stops where the hole
# begins instead of reading it.
damaged
truncate -s 6G "$work/bad/part1.dat"
preview "$work/bad" --frames 10-19 --gif "$work/huge.gif"
expect_status "6 GB .dat" 0
preview "$work/bad" --check
expect_status "6 GB .dat, check" 1
expect_err "6 GB .dat, check" "part1.dat: offset [0-9]*: mask width is 0, expected 768"

[ "$failures" -eq 0 ] || exit 1
