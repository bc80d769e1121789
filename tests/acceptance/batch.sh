#!/bin/sh
# tamlor-batch as a user runs it: progress on stdout, problems on stderr,
# exit status 0 / 1 / 2.   sh batch.sh BIN_DIR SOURCE_DIR
. "$(dirname "$0")/lib/common.sh"
bin="$bin/tamlor-batch"
# run NAME EXPECTED_STATUS BATCHFILE: runs in $work, keeps out/err
run() {
    (cd "$work" && "$bin" "$3" >"$work/stdout.txt" 2>"$work/stderr.txt")
    status=$?
    [ "$status" -eq "$2" ] || fail "$1: exit status $status, expected $2 (stderr: $(cat "$work/stderr.txt"))"
}
expect_out() {  # NAME TEXT (printf format)
    printf "$2" >"$work/expected.txt"
    cmp -s "$work/stdout.txt" "$work/expected.txt" || fail "$1: stdout was [$(cat "$work/stdout.txt")]"
}
expect_err() {  # NAME PATTERN
    grep -q -- "$2" "$work/stderr.txt" || fail "$1: stderr lacks '$2' (it was [$(cat "$work/stderr.txt")])"
}

cp "$src/examples/template.set" "$src/examples/strlng.ini" "$work/"
printf 'TEMPLATE Arrow\r\n0 0 255 0 1.000000 100.000000 100.000000 200.000000 120.000000\r\n0 10 65280 2 0.500000 150.000000 100.000000 250.000000 120.000000\r\n\r\n' >"$work/seq.kfs"
frames='Precalculating animation ... Done! \n Rendering frames ..........Done! \n'

# --help explains the format; bad usage is status 2.
"$bin" --help >"$work/stdout.txt" 2>&1 || fail "--help: nonzero status"
grep -q "OUTPUT_FOLDER SEQUENCE_FILE" "$work/stdout.txt" || fail "--help: no format"
grep -q "Example" "$work/stdout.txt" || fail "--help: no example"
"$bin" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no argument: status not 2"

# A batch file that cannot be opened.
run "missing batch" 2 nothere.batch
expect_err "missing batch" "Cannot open file: nothere.batch"

# Comments only: nothing rendered, nothing said.
printf '# only\n\t  # comments\n' >"$work/comments.batch"
run "comments" 0 comments.batch
expect_out "comments" ""
[ -s "$work/stderr.txt" ] && fail "comments: stderr not empty"

# Good lines, with "\" as separator and partitions.
printf '# two briefings\r\nout\\one\\deep seq.kfs 5\r\n  out/two seq.kfs x 5\r\n' >"$work/good.batch"
run "good" 0 good.batch
expect_out "good" "Loading sequence: seq.kfs\n${frames}Loading sequence: seq.kfs\n${frames}"
[ -s "$work/stderr.txt" ] && fail "good: stderr not empty: $(cat "$work/stderr.txt")"
for f in part0.dat part0.off part1.dat part1.off; do
    [ -f "$work/out/one/deep/$f" ] || fail "good: out/one/deep/$f missing"
done
[ -f "$work/out/one/deep/part2.dat" ] && fail "good: a third part was written"
[ -f "$work/out/two/part0.off" ] || fail "good: out/two/part0.off missing"
[ -f "$work/out/two/part1.off" ] && fail "good: x stops the numbers, yet part 1 was written"
[ "$(wc -l <"$work/out/two/part0.off")" -eq 10 ] || fail "good: part0.off of out/two is not 10 lines"
head -n 1 "$work/out/two/part0.off" | od -c | grep -q '\\r  \\n' || fail "good: index lines do not end in CR LF"

# Bad lines, a missing sequence and an unwritable folder: reported, the rest
# still runs, status 1.
: >"$work/plain"
printf 'out/a seq.kfs\n\nlonely\nout/b missing.kfs\nplain/sub seq.kfs\nout/c seq.kfs\n' >"$work/bad.batch"
run "bad" 1 bad.batch
expect_out "bad" "Loading sequence: seq.kfs\n${frames}Loading sequence: missing.kfs\nLoading sequence: seq.kfs\nLoading sequence: seq.kfs\n${frames}"
expect_err "bad" "bad.batch:2: Bad batchfile line:"
expect_err "bad" "bad.batch:3: Bad batchfile line:"
grep -qx "lonely" "$work/stderr.txt" || fail "bad: the bad line's text is not shown"
expect_err "bad" "bad.batch:4: missing.kfs"
expect_err "bad" "bad.batch:5: plain/sub: cannot create the folder: plain: Not a directory"
[ -f "$work/out/a/part0.dat" ] || fail "bad: out/a not rendered"
[ -f "$work/out/c/part0.dat" ] || fail "bad: out/c not rendered after the failures"

# A template error is reported once per sequence and template, not per frame;
# the briefing is written, and the run fails.
mkdir "$work/oops"
printf 'TEMPLATE Oops\n2\n\nP0 MOVETO P1 LINETO P0 0 30 P + LINETO P0 LINETO +\n' >"$work/oops/template.set"
printf 'TEMPLATE Oops\n0 0 255 0 1 10 10 60 10\n0 10 255 0 1 20 10 70 10\n\n' >"$work/oops/seq.kfs"
printf 'out seq.kfs\nout2 seq.kfs\n' >"$work/oops/oops.batch"
(cd "$work/oops" && "$bin" oops.batch >"$work/stdout.txt" 2>"$work/stderr.txt")
[ $? -eq 1 ] || fail "template error: status not 1"
expect_err "template error" "Error loading string file"
[ "$(grep -c "Oops" "$work/stderr.txt")" -eq 2 ] ||
    fail "template error: expected one report per sequence, got [$(cat "$work/stderr.txt")]"
[ -f "$work/oops/out/part0.dat" ] || fail "template error: nothing rendered"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "batch: all checks passed"
