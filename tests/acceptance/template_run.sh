#!/bin/sh
# tamlor-template run: output format and exit codes.
#   sh template_run.sh BIN_DIR [SOURCE_DIR]
BIN="$1/tamlor-template"
failures=0
tmp="${TMPDIR:-/tmp}/template_run.$$"
trap 'rm -f "$tmp".*' EXIT

# expect NAME STATUS EXPECTED_STDOUT -- ARGS...
expect() {
    name="$1" status="$2" want="$3"
    shift 4
    "$BIN" "$@" >"$tmp.out" 2>"$tmp.err"
    got_status=$?
    printf '%s\n' "$want" >"$tmp.want"
    if [ "$got_status" -ne "$status" ]; then
        echo "FAIL $name: exit $got_status, wanted $status"
        failures=$((failures + 1))
    elif ! cmp -s "$tmp.out" "$tmp.want"; then
        echo "FAIL $name: output differs"
        diff "$tmp.want" "$tmp.out"
        failures=$((failures + 1))
    fi
}

expect "sum" 0 "stack 1
number -0.5
out 2 0" -- run '1.5 -2 +'

expect "tabs and line ends separate" 0 "stack 1
number -0.5
out 2 0" -- run "$(printf ' 1.5\t\r\n-2 +  ')"

expect "numbers" 0 "stack 5
number inf
number -inf
number nan
number 0.1
number 1000
out 2 0" -- run '1 0 / -1 0 / 0 0 / 0.1 1d3'

expect "points and paths on the stack" 0 "stack 3
point 6.123233995736766e-17 1
path 2 2
  MOVETO 0 0 0 0 0 0
  LINETO 3 4 3 4 3 4
number 5
out 2 0" -- run '1 0 P PI 2 / LTURN ( 0 0 P MOVETO 3 4 P LINETO ) 3 4 P ABS'

expect "drawing" 0 "stack 0
out 0 3
  MOVETO 0 0 0 0 0 0
  CURVETO 1 2 3 4 5 6
  MOVETO_OPEN 7 8 7 8 7 8" -- run 'WIND_NONZERO P0 MOVETO 1 2 P 3 4 P 5 6 P BEZIERTO 7 8 P MOVETOOPEN' --points 1

expect "points and scalars are bound" 0 "stack 2
point 0 0
number 0
out 2 0" -- run --points 2 --scalars 1 'P1 S0'

expect "PIVOT and SPECIAL have slots" 0 "stack 0
out 2 0" -- run --points=3 --scalars=1 'PTR 0 0 P2 2 PIVOT 7.5 3 SPECIAL'

expect "path literal" 0 "stack 1
path 2 4
  MOVETO 0 0 0 0 0 0
  LINETO 10 0 10 0 10 0
  LINETO 0.10000000149011612 10 0.10000000149011612 10 0.10000000149011612 10
  MOVETO 0 0 0 0 0 0
out 2 0" -- run '[ 0,0,6 10,0,2 0.1,10,2 ]'

expect "code starting with a minus sign" 0 "stack 1
number 2
out 2 0" -- run '-2 ABS'

expect "compile error" 3 "error 6 Path end unexpected" -- run '1 2 [ 0,0,6 1,1,4 ]'
expect "compile error kind 5" 3 "error 5 Path begin unexpected" -- run '[ ['
expect "compile error kind 7" 3 "error 7 Three nums unexpected" -- run '[ 1;2;6 ]'

expect "run error keeps the state" 3 "stack 1
number 1
out 2 1
  MOVETO 0 0 0 0 0 0
error 0 Stack underflow" -- run --points 1 'P0 MOVETO 1 +'

expect "undefined word" 3 "stack 1
number 1
out 2 0
error 2 Undefined function" -- run '1 FOO 2'

expect "type mismatch" 3 "stack 1
number 1
out 2 0
error 1 Type mismatch" -- run '1 MOVETO'

expect "stray close" 3 "stack 0
out 2 0
error 0 Stack underflow" -- run ')'

expect "PIVOT outside the slots" 3 "stack 5
number 4
number 0
number 0
point 0 0
number 5
out 2 0
error 8 Number out of range" -- run --points 1 'PTR 0 0 P0 5 PIVOT'

"$BIN" run '1 FOO' >/dev/null 2>"$tmp.err"
grep -q "Undefined function called: FOO" "$tmp.err" || {
    echo "FAIL: the undefined name is not reported"
    failures=$((failures + 1))
}

for args in "" "run" "run 1 2" "run --points" "run --points x 1" "run --points -1 1" \
    "run --scalars 1.5 1" "run --bogus=1 1" "nosuch"; do
    # shellcheck disable=SC2086
    "$BIN" $args >"$tmp.out" 2>"$tmp.err"
    status=$?
    if [ "$status" -ne 2 ] || [ -s "$tmp.out" ] || ! grep -q usage "$tmp.err"; then
        echo "FAIL usage '$args': exit $status"
        failures=$((failures + 1))
    fi
done

"$BIN" --help >"$tmp.out" 2>&1 && grep -q "run" "$tmp.out" || {
    echo "FAIL: --help does not list the subcommands"
    failures=$((failures + 1))
}
"$BIN" run --help >"$tmp.out" 2>&1 || {
    echo "FAIL: run --help exits $?"
    failures=$((failures + 1))
}
for word in + ROT- BEZIERX POLYTRANS ")INFL" WIND_NONZERO; do
    grep -q -- " $word " "$tmp.out" || {
        echo "FAIL: run --help does not list $word"
        failures=$((failures + 1))
    }
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "template run: all checks passed"
