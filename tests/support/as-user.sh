#!/bin/sh
# Runs a test program as an unprivileged user, for the cases that mean nothing
# to root (root writes into read-only folders), so that they also run when the
# whole suite runs as root. Skips (exit 77) when not run as root, since the
# normal run covers them then, or when setpriv or the user cannot run it.
set -u
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the normal run covers these cases"
    exit 77
fi
if ! command -v setpriv >/dev/null 2>&1; then
    echo "setpriv is missing"
    exit 77
fi
as_user() {
    setpriv --reuid=65534 --regid=65534 --clear-groups "$@"
}
if ! as_user test -x "$1"; then
    echo "user 65534 cannot reach $1"
    exit 77
fi
output="$(cd /tmp && as_user "$@" 2>&1)"
status=$?
printf '%s\n' "$output"
# A case that skipped as this user too has tested nothing.
if printf '%s\n' "$output" | grep -q -e '^\[  SKIPPED \]' -e '^SKIP   :'; then
    exit 1
fi
exit "$status"
