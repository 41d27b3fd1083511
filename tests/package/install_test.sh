#!/usr/bin/env bash
# Installs the Debian package as a user would, with apt-get, checks the menu
# entry and the AppStream metadata with the desktop's own validators, runs the
# installed korvan-cli on a layout file and the installed korvan until its
# window is drawn, then purges the package and checks that nothing of it is
# left. Needs root; says so and stops when it is not.
#   tests/package/install_test.sh build/package/korvan_<version>_<arch>.deb
set -euo pipefail

deb="$(realpath "$1")"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

if [[ $(id -u) -ne 0 ]]; then
    echo "install test SKIPPED: installing a package needs root"
    exit 0
fi
if dpkg-query -W -f='${Status}' korvan 2>/dev/null | grep -q "ok installed"; then
    echo "install test SKIPPED: a korvan package is installed here already and the test would remove it"
    exit 0
fi

work="$(mktemp -d)"
installed=no
korvan_pid=""
cleanup() {
    if [[ -n "$korvan_pid" ]]; then
        kill "$korvan_pid" 2>/dev/null || true
        wait "$korvan_pid" 2>/dev/null || true
    fi
    if [[ $installed == yes ]]; then
        apt-get purge -y -qq korvan >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "install test FAILED: $*" >&2
    exit 1
}

# What of the package's contents was on the machine before, so the removal can
# be checked without counting shared folders such as /usr/bin.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' >"$work/contents"
while read -r path; do
    [[ -e $path ]] && echo "$path"
done <"$work/contents" >"$work/before"

echo "-- apt-get install $(basename "$deb")"
installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get could not install the package"; }

echo "-- installed files"
expected=(/usr/bin/korvan /usr/bin/korvan-cli
    /usr/share/applications/korvan.desktop
    /usr/share/metainfo/io.github.korvan.Korvan.metainfo.xml
    /usr/share/doc/korvan/copyright)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/korvan.png")
done
# The manual pages, once the source tree has them.
for page in "$root"/man/*.[1-8]; do
    [[ -e $page ]] || continue
    name="$(basename "$page")"
    expected+=("/usr/share/man/man${name##*.}/$name.gz")
done
for path in "${expected[@]}"; do
    [[ -f $path || -f ${path%.gz} ]] || fail "$path is missing"
done

echo "-- desktop-file-validate, appstreamcli validate"
desktop-file-validate /usr/share/applications/korvan.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net --strict /usr/share/metainfo/io.github.korvan.Korvan.metainfo.xml ||
    fail "appstreamcli validate"
version="$(dpkg-query -W -f='${Version}' korvan)"
grep -q "<release version=\"$version\"" /usr/share/metainfo/io.github.korvan.Korvan.metainfo.xml ||
    fail "the metadata has no release notes for version $version"

echo "-- korvan-cli process"
data="$root/tests/cli/data"
(cd "$work" && /usr/bin/korvan-cli process "$data/example1.kvn" >layout.csv) || fail "korvan-cli process failed"
cmp -s "$work/layout.csv" "$data/example1.csv" || fail "korvan-cli process gave another layout"

echo "-- korvan on the offscreen platform"
# The widget painting log names the program's window (the main form below
# its menu bar) once it is drawn as a window.
(cd "$work" && exec env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.widgets.painting=true" \
    /usr/bin/korvan >korvan.log 2>&1) &
korvan_pid=$!
for ((tries = 0; tries < 300; ++tries)); do
    grep -q 'Drawing .*name="MainWindow".*DrawAsRoot' "$work/korvan.log" && break
    kill -0 "$korvan_pid" 2>/dev/null || { tail -20 "$work/korvan.log" >&2; fail "korvan ended before its window was drawn"; }
    sleep 0.1
done
grep -q 'Drawing .*name="MainWindow".*DrawAsRoot' "$work/korvan.log" ||
    { tail -20 "$work/korvan.log" >&2; fail "korvan drew no window within 30 seconds"; }
kill "$korvan_pid"
wait "$korvan_pid" 2>/dev/null || true
korvan_pid=""

echo "-- apt-get purge korvan"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq korvan >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log" >&2; fail "apt-get could not remove the package"; }
installed=no
if dpkg-query -W -f='${Status}' korvan 2>/dev/null | grep -q "installed"; then
    fail "dpkg still lists korvan"
fi
while read -r path; do
    if [[ -e $path ]] && ! grep -qxF "$path" "$work/before"; then
        fail "$path is left after the removal"
    fi
done <"$work/contents"

echo "install test passed: $(basename "$deb") installs, runs and uninstalls cleanly"
