# Shared set-up of the acceptance scripts, sourced with the script's own
# arguments (BIN_DIR SOURCE_DIR): absolute $bin and $src, a scratch folder
# $work removed on exit, and fail/finish to count and report failures.
bin="$(cd "$1" && pwd)"
src="$(cd "$2" && pwd)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
