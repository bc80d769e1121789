#!/bin/sh
# tamlor-template check and eval, driven as an author would use them.
# Usage: sh template_check.sh BIN_DIR SOURCE_DIR
BIN="$1/tamlor-template"
SRC="$2"
SAMPLES="$SRC/examples/template.set"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect_exit CODE COMMAND...: runs COMMAND, output in $WORK/out and $WORK/err.
expect_exit() {
    want=$1
    shift
    "$@" >"$WORK/out" 2>"$WORK/err"
    got=$?
    [ "$got" -eq "$want" ] || fail "$* exited $got, expected $want: $(cat "$WORK/err")"
}

expect_out() {
    printf '%s\n' "$1" >"$WORK/want"
    cmp -s "$WORK/want" "$WORK/out" || fail "$2: output differs:
$(diff "$WORK/want" "$WORK/out")"
}

expect_err() {
    grep -qF -- "$1" "$WORK/err" || fail "$2: stderr lacks '$1': $(cat "$WORK/err")"
}

tab=$(printf '\t')

# The sample file loads cleanly.
expect_exit 0 "$BIN" check "$SAMPLES"
grep -qx "Arrow${tab}2${tab}2" "$WORK/out" || fail "samples: no 'Arrow 2 2' line"
grep -qx "BroadArrow${tab}4${tab}2" "$WORK/out" || fail "samples: no 'BroadArrow 4 2' line"
[ -s "$WORK/err" ] && fail "samples: unexpected stderr: $(cat "$WORK/err")"

# Default file: ./template.set.
cp "$SAMPLES" "$WORK/template.set"
(cd "$WORK" && "$BIN" check >"$WORK/out" 2>"$WORK/err") || fail "check without FILE failed"
grep -q "^Zone${tab}2${tab}2\$" "$WORK/out" || fail "check without FILE: no Zone line"

# Errors: listed with their template, other problems on stderr with the line.
cat >"$WORK/bad.set" <<'SET'
TEMPLATE Good
2

P0 MOVETO P1 LINETO

TEMPLATE Counts
1 3

P0 MOVETO

TEMPLATE Literal
1

P0 [ [ 1,1,6 ]

TEMPLATE Setup
2
PTR 0 0 P1 1 PIVOT NOPE

P0 MOVETO
SET
expect_exit 1 "$BIN" check "$WORK/bad.set"
expect_out "Good${tab}2${tab}2
Literal${tab}1${tab}1${tab}error 5 Path begin unexpected
Setup${tab}2${tab}2${tab}error 2 Undefined function" "check bad.set"
expect_err "bad.set:7: template \"Counts\": bad slot counts 1 3" "check bad.set"
expect_err "bad.set:11:" "check bad.set"
expect_err "Undefined function called: NOPE" "check bad.set"

# A file that cannot be read.
expect_exit 2 "$BIN" check "$WORK/missing.set"
expect_err "missing.set: Error loading template file" "check missing"
expect_exit 2 "$BIN" check "$WORK"
expect_exit 2 "$BIN" check a.set b.set
expect_exit 2 "$BIN" check --bogus
expect_exit 0 "$BIN" check --help

# eval: the path of a posed shape.
expect_exit 0 "$BIN" eval "$SAMPLES" Zone 200,100 400,250
expect_out "out 2 5
  MOVETO 200 100 200 100 200 100
  LINETO 400 100 400 100 400 100
  LINETO 400 250 400 250 400 250
  LINETO 200 250 200 250 200 250
  LINETO 200 100 200 100 200 100" "eval Zone"

# Parameters change the look: a half-open head 34 px wide on each side.
expect_exit 0 "$BIN" eval "$SAMPLES" "BroadArrow" 100,200 500,200 --params 0.5 0.5
grep -qx "  LINETO 461 234 461 234 461 234" "$WORK/out" || fail "eval BroadArrow: no wing at (461, 234)"
head -n 1 "$WORK/out" | grep -qx "out 2 8" || fail "eval BroadArrow: not 8 elements"

# Fractional and negative coordinates read as numbers.
expect_exit 0 "$BIN" eval "$WORK/bad.set" Good -1.5,2.25 3e2,4
expect_out "out 2 2
  MOVETO -1 2 -1 2 -1 2
  LINETO 300 4 300 4 300 4" "eval Good"

# A run-time error: the partial path, then the error, exit 3.
cat >"$WORK/run.set" <<'SET'
TEMPLATE Broken
1

P0 MOVETO NOPE P0 LINETO
SET
expect_exit 3 "$BIN" eval "$WORK/run.set" Broken 5,6
expect_out "out 2 1
  MOVETO 5 6 5 6 5 6
error 2 Undefined function" "eval Broken"
expect_err "Undefined function called: NOPE" "eval Broken"

# An unpositioned shape draws nothing.
expect_exit 0 "$BIN" eval "$WORK/run.set" Broken
expect_out "out 2 0" "eval unplaced"

# Unknown template, unreadable file, bad usage.
expect_exit 2 "$BIN" eval "$SAMPLES" "No such thing" 1,1
expect_err "No such thing" "eval unknown"
expect_exit 2 "$BIN" eval "$WORK/missing.set" Zone
expect_err "Error loading template file" "eval missing file"
expect_exit 2 "$BIN" eval "$SAMPLES"
expect_exit 2 "$BIN" eval "$SAMPLES" Zone 1
expect_exit 2 "$BIN" eval "$SAMPLES" Zone 1,2 3,4 5,6
expect_exit 2 "$BIN" eval "$SAMPLES" Zone --params 1
expect_exit 2 "$BIN" eval "$SAMPLES" "BroadArrow" 1,1 2,2 --params x
expect_exit 0 "$BIN" eval --help

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "template_check: all passed"
