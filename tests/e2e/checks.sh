# Shared by the command-line e2e scripts: a scratch folder removed on exit, a failure counter
# and a check that a command fails with a given message. Sourced with the bin folder as $1;
# the script ends with `finish_checks "<what passed>"`.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect_error() {  # expect_error "<text in stderr>" command...
  local text="$1"; shift
  "$@" > "$work/out" 2> "$work/err"
  [ $? -ne 0 ] || fail "'$*' exited 0"
  grep -q -- "$text" "$work/err" || fail "'$*' did not say '$text': $(cat "$work/err")"
}

finish_checks() {
  [ $failures -eq 0 ] && echo "all $1 checks passed"
  exit $failures
}
