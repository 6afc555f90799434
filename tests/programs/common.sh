# Sourced by the tests of this folder, whose one argument is the build folder.
set -euo pipefail

build=$(realpath "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_exit STATUS COMMAND...: runs the command, and leaves what it printed in the files out and err.
expect_exit() {
    local expected=$1 status=0
    shift
    "$@" >out 2>err || status=$?
    ((status == expected)) || fail "'$*' exited with $status, not $expected: $(cat out err)"
}
