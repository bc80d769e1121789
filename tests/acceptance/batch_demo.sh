#!/bin/sh
# The demo renders cleanly: examples/demo.batch run from a copy of examples/,
# three parts, nothing on stderr, and files the previewer finds sound.
#   sh batch_demo.sh BIN_DIR SOURCE_DIR
. "$(dirname "$0")/lib/common.sh"

cp "$src/examples/template.set" "$src/examples/strlng.ini" "$src/examples/demo.kfs" \
    "$src/examples/demo.batch" "$work/"
(cd "$work" && "$bin/tamlor-batch" demo.batch >stdout.txt 2>stderr.txt)
[ $? -eq 0 ] || fail "demo: nonzero exit status"
[ -s "$work/stderr.txt" ] && fail "demo: stderr not empty: $(head -c 500 "$work/stderr.txt")"
dots="$(printf '%300s' '' | tr ' ' '.')"
printf 'Loading sequence: demo.kfs\nPrecalculating animation ... Done! \n Rendering frames %sDone! \n' \
    "$dots" >"$work/expected.txt"
cmp -s "$work/stdout.txt" "$work/expected.txt" || fail "demo: stdout was [$(cat "$work/stdout.txt")]"
for k in 0 1 2; do
    for ext in dat off; do
        [ -s "$work/briefing/demo/part$k.$ext" ] || fail "demo: part$k.$ext missing or empty"
    done
done
[ -e "$work/briefing/demo/part3.dat" ] && fail "demo: a fourth part was written"
# 13 shapes: 100 frames of 13 index lines in each of the three parts
for k in 0 1 2; do
    n="$(wc -l <"$work/briefing/demo/part$k.off")"
    [ "$n" -eq 1300 ] || fail "demo: part$k.off has $n lines, expected 1300"
done
if [ -x "$bin/tamlor-preview" ]; then
    "$bin/tamlor-preview" "$work/briefing/demo" --check >"$work/check.txt" 2>&1 ||
        fail "demo: the previewer finds the files damaged: $(cat "$work/check.txt")"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "batch_demo: all checks passed"
