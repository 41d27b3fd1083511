# Shared by scripts/run and scripts/test: installs what is missing and builds.
# shellcheck shell=bash

KORVAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
KORVAN_JOBS="${KORVAN_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Packages needed to build and start Korvan.
KORVAN_RUN_PACKAGES=(
    cmake ninja-build g++ pkg-config libcups2-dev libcsv-dev nlohmann-json3-dev libglpk-dev
    qt6-base-dev qt6-svg-dev libgl-dev qt6-qpa-plugins
    libgtest-dev libgmock-dev libbenchmark-dev libdxflib-dev libqrencode-dev
    fonts-dejavu-core fonts-liberation2
)
# Packages needed to build the Debian package (scripts/package).
KORVAN_PACKAGE_PACKAGES=(dpkg-dev file)
# Packages needed to build for Windows, pack the setup program and run the
# tests under Wine (scripts/test-windows, scripts/package-windows): the
# installed program is driven on a virtual X display and prints through CUPS.
KORVAN_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix googletest wine64 nsis zip unzip
    xvfb xdotool x11-apps fonts-liberation2 cups cups-client cups-bsd ghostscript poppler-utils
)
# Packages needed to build Qt for Windows from Debian's qt6-base source
# (scripts/build-windows-qt) with Debian's moc, rcc and uic.
KORVAN_WINDOWS_QT_PACKAGES=(
    g++-mingw-w64-x86-64-posix qt6-base-dev-tools dpkg-dev debian-archive-keyring xz-utils perl
)
# Packages needed to build libcsv and libqrencode for Windows from Debian's
# sources (scripts/build-windows-libs).
KORVAN_WINDOWS_LIBS_PACKAGES=(
    gcc-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev debian-archive-keyring xz-utils bzip2
)
# Further packages for the whole test run and the benchmarks: the fuzzers, PDF
# checks, hyperfine for bench/cli-startup, the end-to-end print test on a CUPS
# PDF printer, the package's validators, and the Windows build run under Wine.
KORVAN_TEST_PACKAGES=(
    clang libclang-rt-14-dev
    poppler-utils hyperfine python3-ezdxf
    cups cups-client cups-bsd printer-driver-cups-pdf
    "${KORVAN_PACKAGE_PACKAGES[@]}" desktop-file-utils appstream
    "${KORVAN_WINDOWS_PACKAGES[@]}"
)

korvan_ensure_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "== installing: ${missing[*]}"
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    # Some services (cups) cannot start inside a container; their packages
    # still install, so a failing start is not fatal here.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The builds for Windows that take long are kept here, each in a folder named
# after its versions and its script's checksum.
KORVAN_CACHE="${XDG_CACHE_HOME:-$HOME/.cache}/korvan"

# korvan_fetch_source WORK PACKAGE=VERSION FOLDER: Debian's source package,
# unpacked into FOLDER, through a private apt setup in WORK: the system's own
# sources stay as they are, and need no deb-src line.
korvan_fetch_source() {
    local apt="$1/apt" package="${2%%=*}"
    mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$1/source"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    cat >"$apt/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
    local options=(-o "Dir::Etc::sourcelist=$apt/sources.list" -o Dir::Etc::sourceparts=-
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o Debug::NoLocking=1
        -o APT::Sandbox::User=root -qq)
    apt-get "${options[@]}" update
    (cd "$1/source" && apt-get "${options[@]}" source --download-only "$2")
    dpkg-source --no-check -x "$1/source/${package}_"*.dsc "$3" >/dev/null
}

# korvan_cached_build NAME PREFIX STEPS: unless PREFIX holds a complete build,
# runs the function STEPS WORK in a new work folder of the cache, its output
# into a log there; STEPS installs into WORK/prefix, which then takes PREFIX's
# place in one rename. On a failure the log is kept as NAME-build-failed.log
# in the cache and its end shown, PREFIX stays as it was, and the script
# stops; the work folder goes either way. Call it as a command of its own
# under `set -e`: in an `if` or beside `||` bash would not stop at a failed
# step.
korvan_cached_build() {
    local name="$1" prefix="$2" steps="$3"
    if [[ -f $prefix/korvan-build-complete ]]; then
        return 0
    fi
    mkdir -p "$KORVAN_CACHE"
    (
        work="$(mktemp -d "$KORVAN_CACHE/$name-build.XXXXXX")"
        log="$work/build.log"
        failed="$KORVAN_CACHE/$name-build-failed.log"
        finish() {
            local status=$?
            if ((status != 0)) && [[ -f $log ]]; then
                cp "$log" "$failed"
                echo "Could not build $name for Windows; the end of its log ($failed):" >&4
                tail -30 "$log" >&4
            fi
            rm -rf "$work"
        }
        # A failed step ends the subshell with its output still in the log:
        # the message goes to the terminal, kept here.
        exec 4>&2
        trap finish EXIT
        echo "== building $name for Windows into $prefix (once; log in $log)" >&2
        "$steps" "$work" >"$log" 2>&1
        # In place only when complete: the same file system, so one rename.
        # A build that another run put there meanwhile stays, as a build of
        # Korvan may be using it.
        touch "$work/prefix/korvan-build-complete"
        if [[ ! -f $prefix/korvan-build-complete ]]; then
            rm -rf "$prefix"
            mv "$work/prefix" "$prefix"
        fi
        rm -f "$failed"
    )
}

# korvan_ensure_locale LANGUAGE_TERRITORY: makes the UTF-8 locale exist, for
# the tests that check that numbers read the same in any locale. Needs root;
# otherwise those tests say they were skipped.
korvan_ensure_locale() {
    local name="$1"
    if locale -a 2>/dev/null | grep -qix "$name.utf8"; then
        return 0
    fi
    if [[ $(id -u) -ne 0 ]]; then
        echo "== the locale $name.UTF-8 is missing and only root can make it"
        return 0
    fi
    korvan_ensure_packages locales
    localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
}

# korvan_build DIR [cmake options...]: configures once, then builds.
korvan_build() {
    local dir="$1"
    shift
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$KORVAN_ROOT" -B "$dir" -G Ninja "$@"
    else
        cmake "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$KORVAN_JOBS"
}

# korvan_configure_windows QT-FOLDER LIBRARY-FOLDERS: the Windows build
# (build/windows) with the window, against the Qt that scripts/build-windows-qt
# made and the libraries that scripts/build-windows-libs made (their folders,
# separated by ';'). A build made against another Qt or other libraries
# starts afresh: the toolchain's linker flags and the libraries found are kept
# in the cache from the first configuration.
korvan_configure_windows() {
    local dir="$KORVAN_ROOT/build/windows"
    if ! grep -qxF "KORVAN_WINDOWS_QT:PATH=$1" "$dir/CMakeCache.txt" 2>/dev/null ||
        ! grep -qxF "KORVAN_WINDOWS_LIBS:STRING=$2" "$dir/CMakeCache.txt"; then
        rm -rf "$dir"
    fi
    mkdir -p "$dir"
    cmake -S "$KORVAN_ROOT" -B "$dir" -G Ninja --toolchain "$KORVAN_ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DKORVAN_WARNINGS_AS_ERRORS=ON -DKORVAN_BUILD_BENCH=OFF \
        -DKORVAN_BUILD_QT=ON -DKORVAN_WINDOWS_QT="$1" -DKORVAN_WINDOWS_LIBS="$2" \
        >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log" >&2; return 1; }
}

# korvan_windows_libs: the folders of the libraries built for Windows
# (scripts/build-windows-libs), separated by ';' as CMake lists them.
korvan_windows_libs() {
    "$KORVAN_ROOT/scripts/build-windows-libs" | paste -sd ';'
}

korvan_build_release() {
    korvan_build "$KORVAN_ROOT/build/release" -DCMAKE_BUILD_TYPE=Release \
        -DKORVAN_WARNINGS_AS_ERRORS=ON
}
