#!/usr/bin/env bash
# The Windows setup program under Wine, as a user would use it: installs it
# silently into a new Wine setup, checks the Start-menu entry, the uninstaller
# and the file types, imports a parts list and a stock list with the installed
# korvan-cli.exe (the job file as the Linux one, byte for byte), starts the
# installed korvan.exe on a virtual X display, types worked example 1 into the
# grid, runs PROCESS (F4), exports the CSV and the PDF through the file
# dialogs, prints to a PostScript printer of a CUPS daemon of its own, ends
# with EXIT (F10), opens a layout file by its file type, and uninstalls. The CSV must equal the Linux one byte for byte, the
# PDF and the printed pages must hold the same pages and texts as the Linux
# export. Everything lives in build/windows-install; the display, the CUPS
# daemon and Wine are stopped on every way out.
#   tests/windows/install_test.sh build/windows-package/Korvan-VERSION-setup.exe \
#       build/release/app/cli/korvan-cli
set -uo pipefail

SETUP="$(realpath "${1:?the setup program}")"
LINUX_CLI="$(realpath "${2:?the Linux korvan-cli, for the exports to compare with}")"
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
DATA="$ROOT/tests/cli/data"
WORK="$ROOT/build/windows-install"
WINE="$(command -v wine64 || echo /usr/lib/wine/wine64)"
WINESERVER="$(dirname "$WINE")/wineserver"
XVFB_PID=""
CUPSD_PID=""

say() { echo "windows install test: $*" >&2; }
fail() {
    say "FAIL: $*"
    exit 1
}

finish() {
    local status=$?
    "$WINESERVER" --kill >/dev/null 2>&1
    for pid in "$CUPSD_PID" "$XVFB_PID"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    if ((status != 0)) && [[ -f $WORK/shot.xwd ]]; then
        say "the screen at the end: $WORK/shot.xwd"
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 1' INT TERM

[[ -x $LINUX_CLI ]] || fail "no Linux korvan-cli at $LINUX_CLI"
for tool in Xvfb xdotool xwd lpadmin lpstat pdfinfo pdftotext ps2pdf; do
    command -v "$tool" >/dev/null || fail "$tool is missing (see KORVAN_WINDOWS_PACKAGES in scripts/lib.sh)"
done
[[ -x $WINE ]] || fail "wine64 is missing"

rm -rf "$WORK"
mkdir -p "$WORK"/{home,out,cups/spool,cups/tmp,cups/cache,cups/state,cups/log}
chmod 0755 "$WORK" "$WORK/out"
chmod 1777 "$WORK/cups/tmp"

# --- Wine in a home of its own, on a display of its own ---------------------
export HOME="$WORK/home" WINEPREFIX="$WORK/home/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset WINEPATH
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do
    [[ -s $WORK/display ]] && break
    sleep 0.1
done
[[ -s $WORK/display ]] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(cat "$WORK/display")"

# Shows the screen as a picture, and the windows shown, for a look when a
# step fails.
shot() {
    xwd -root -silent -out "$WORK/shot.xwd" 2>/dev/null
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        say "  window shown: \"$(xdotool getwindowname "$id")\""
    done
}
# win PATH: the Windows name of a file of this system, for Wine.
win() { printf 'Z:%s' "${1//\//\\}"; }

# --- a CUPS daemon of its own with a PostScript printer that writes a file --
port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
PORT=""
for _ in $(seq 200); do
    candidate=$((20000 + RANDOM % 30000))
    if port_is_free "$candidate"; then
        PORT=$candidate
        break
    fi
done
[[ -n $PORT ]] || fail "no free port on 127.0.0.1"
cat >"$WORK/cups/cupsd.conf" <<EOF
Listen 127.0.0.1:$PORT
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$WORK/cups/cups-files.conf" <<EOF
ServerRoot $WORK/cups
RequestRoot $WORK/cups/spool
TempDir $WORK/cups/tmp
CacheDir $WORK/cups/cache
StateDir $WORK/cups/state
AccessLog $WORK/cups/log/access_log
ErrorLog $WORK/cups/log/error_log
PageLog $WORK/cups/log/page_log
FileDevice Yes
SystemGroup root
EOF
/usr/sbin/cupsd -f -c "$WORK/cups/cupsd.conf" -s "$WORK/cups/cups-files.conf" \
    >"$WORK/cups/log/cupsd.out" 2>&1 </dev/null &
CUPSD_PID=$!
export CUPS_SERVER="127.0.0.1:$PORT"
unset PRINTER LPDEST
for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.2
done
lpstat -r 2>/dev/null | grep -q "is running" || fail "cupsd does not answer: $(cat "$WORK/cups/log/cupsd.out")"
PRINTED="$WORK/out/printed.ps"
lpadmin -p korvan-ps -E -v "file:$PRINTED" -m drv:///sample.drv/generic.ppd 2>"$WORK/cups/lpadmin.err" ||
    fail "lpadmin could not add the PostScript printer: $(cat "$WORK/cups/lpadmin.err")"
lpadmin -d korvan-ps || fail "lpadmin could not make the PostScript printer the default"
say "display $DISPLAY, cupsd on $CUPS_SERVER with the PostScript printer korvan-ps"

# Qt finds none of Wine's own fonts: Liberation Sans stands in for them.
"$WINE" wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "Wine cannot start: $(tail -3 "$WORK/wineboot.log")"
"$WINE" regedit /S "$(win "$ROOT/tests/windows/wine-fonts.reg")"
"$WINESERVER" -w

# --- install ----------------------------------------------------------------
PROGRAM_FOLDER="$WINEPREFIX/drive_c/Program Files/Korvan"
START_MENU="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
timeout 300 "$WINE" "$(win "$SETUP")" /S || fail "the silent install failed"
"$WINESERVER" -w
for file in korvan.exe korvan-cli.exe korvan_exports.dll Qt6Core.dll platforms/qwindows.dll \
    libcsv-3.dll licences/libcsv.txt licences/LGPL-2.1.txt uninstall.exe; do
    [[ -f $PROGRAM_FOLDER/$file ]] || fail "the install has no $file"
done
[[ -f $START_MENU/Korvan.lnk ]] || fail "no Start-menu entry Korvan.lnk"
reg_value() { "$WINE" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p'; }
for type in ".kvn Korvan.LayoutFile" ".kvj Korvan.JobFile"; do
    read -r extension class <<<"$type"
    [[ "$(reg_value "HKLM\\Software\\Classes\\$extension")" == "$class" ]] ||
        fail "$extension is not a $class"
    command="$(reg_value "HKLM\\Software\\Classes\\$class\\shell\\open\\command")"
    [[ $command == '"C:\Program Files\Korvan\korvan.exe" "%1"' ]] ||
        fail "$class opens with '$command'"
done
"$WINE" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvan' /v UninstallString \
    >/dev/null 2>&1 || fail "Korvan is not listed among the installed programs"
say "installed: program folder, Start-menu entry, file types and uninstaller"

# --- a parts list and a stock list, imported by the installed korvan-cli -----
# The job file it writes is the Linux korvan-cli's, byte for byte.
"$LINUX_CLI" import "$DATA/named-parts.csv" --stock "$DATA/stock.csv" -o "$WORK/linux.kvj" \
    2>"$WORK/import.log" || fail "the Linux korvan-cli imports no parts list: $(cat "$WORK/import.log")"
(cd "$WORK/out" && exec "$WINE" 'C:\Program Files\Korvan\korvan-cli.exe' import \
    "$(win "$DATA/named-parts.csv")" --stock "$(win "$DATA/stock.csv")" -o kitchen.kvj) \
    >"$WORK/import.log" 2>&1 || fail "the installed korvan-cli.exe imports no parts list: $(cat "$WORK/import.log")"
cmp "$WORK/out/kitchen.kvj" "$WORK/linux.kvj" ||
    fail "the job file imported on Windows differs from the Linux one: $(head -20 "$WORK/out/kitchen.kvj")"
say "korvan-cli.exe import: the parts list and the stock list in a job file, as on Linux"

# --- the installed window ---------------------------------------------------
KORVAN='C:\Program Files\Korvan\korvan.exe'
# wait_for NAME: the id of the window with that title, once it is shown.
wait_for() {
    local id
    for _ in $(seq 300); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | tail -1)"
        [[ -n $id ]] && {
            echo "$id"
            return 0
        }
        sleep 0.1
    done
    shot
    return 1
}
# ended PID WHAT: waits until the process has ended; a question left open
# (unsaved changes, say) fails the test instead of hanging it.
ended() {
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    shot
    fail "$2"
}
# gone NAME: waits until no window has that title.
gone() {
    for _ in $(seq 300); do
        [[ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]] && return 0
        sleep 0.1
    done
    shot
    return 1
}
keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 60 "$1"; }
# save_as TITLE PATH: answers the file dialog of that title with a name.
save_as() {
    wait_for "$1" >/dev/null || fail "no dialog \"$1\""
    sleep 0.5
    # The name box holds the proposed name: replace it whole.
    keys End shift+Home
    typed "$(win "$2")"
    keys Return
    gone "$1" || fail "the dialog \"$1\" stays open"
    for _ in $(seq 100); do
        [[ -s $2 ]] && return 0
        sleep 0.1
    done
    fail "nothing was written to $2"
}

# answer_pauses: PROCESS and PRINT pause before each further master plate
# with a question titled "Korvan"; OK goes on.
answer_pauses() {
    local id
    for _ in $(seq "$1"); do
        id="$(wait_for Korvan)" || fail "no pause before the next master plate"
        xdotool windowactivate "$id" 2>/dev/null
        keys Return
        gone Korvan || fail "the pause stays open"
    done
}
# same_pages PDF: whether PDF has the pages of the Linux export, each with
# the same texts (in any order, as page sizes differ).
page_texts() {
    pdftotext -f "$2" -l "$2" "$1" - | grep -v '^\s*$' | sed 's/\s\+/ /g; s/^ //; s/ $//' | sort
}
same_pages() {
    local pages
    pages="$(pdfinfo "$WORK/linux.pdf" | sed -n 's/^Pages:\s*//p')"
    [[ "$(pdfinfo "$1" | sed -n 's/^Pages:\s*//p')" == "$pages" ]] ||
        fail "$1 has other pages than the Linux export: $(pdfinfo "$1" | grep Pages)"
    for ((page = 1; page <= pages; ++page)); do
        diff <(page_texts "$WORK/linux.pdf" "$page") <(page_texts "$1" "$page") >&2 ||
            fail "page $page of $1 reads otherwise than the Linux export"
    done
}

# --- the installed window ---------------------------------------------------
# From standard input: the typed list has no layout file, so its pages name
# none, and neither do these.
"$LINUX_CLI" process --pdf "$WORK/linux.pdf" - <"$DATA/example1.kvn" >/dev/null ||
    fail "the Linux korvan-cli made no PDF"
(cd "$WORK/out" && exec "$WINE" "$KORVAN" >"$WORK/korvan.log" 2>&1) &
KORVAN_PID=$!
window="$(wait_for "Korvan 1.2")" || fail "the installed korvan.exe shows no window"
sleep 1
# The first cell of the grid, then worked example 1's rows (the settings are
# the defaults): quantity, Y size, X size, each ended by Enter, which moves
# on to the next cell.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 48)) $((Y + 69)) click 1
for value in 1 800 500 2 390 300 3 400 1000; do
    typed "$value"
    keys Return
done
keys F4
answer_pauses 1
keys alt+f e c
save_as "Export as CSV" "$WORK/out/example1.csv"
cmp "$WORK/out/example1.csv" "$DATA/example1.csv" ||
    fail "the window's CSV differs from the Linux one: $(cat "$WORK/out/example1.csv")"
keys ctrl+e
save_as "Export as PDF" "$WORK/out/example1.pdf"
same_pages "$WORK/out/example1.pdf"
say "typed worked example 1, PROCESS: the CSV as on Linux, the PDF with its pages and texts"

# --- PRINT on the standard printer: CUPS's PostScript printer ----------------
keys F5
answer_pauses 1
for _ in $(seq 300); do
    [[ -n "$(lpstat -W completed -o korvan-ps 2>/dev/null)" && -s $PRINTED ]] && break
    sleep 0.2
done
[[ -s $PRINTED ]] || fail "nothing was printed: $(lpstat -o korvan-ps 2>&1; tail -5 "$WORK/cups/log/error_log")"
ps2pdf "$PRINTED" "$WORK/out/printed.pdf" || fail "the printed PostScript cannot be read"
same_pages "$WORK/out/printed.pdf"
say "PRINT: the PostScript printer got the pages and texts of the Linux export"

# --- EXIT: the settings in the user's folder, not in Program Files ----------
SETTINGS="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Korvan/Korvan.INI"
# PRINT leaves its print window open, in front; the user closes it first.
keys alt+F4
gone "Korvan Printform" || fail "the print window does not close"
sleep 0.5
# The typed list is the job's unsaved work: Save job keeps it, so EXIT does
# not ask, and the Linux program plans the saved job as the window did.
keys ctrl+s
save_as "Save job" "$WORK/out/example1.kvj"
"$LINUX_CLI" process "$WORK/out/example1.kvj" | cmp - "$DATA/example1.csv" ||
    fail "the job saved on Windows plans otherwise on Linux"
keys F10
ended "$KORVAN_PID" "EXIT (F10) leaves Korvan running"
[[ -f $SETTINGS ]] || fail "EXIT wrote no settings file $SETTINGS"
[[ ! -e "$PROGRAM_FOLDER/Korvan.INI" && ! -e "$WORK/out/Korvan.INI" ]] ||
    fail "the settings file was written beside the program or into the current folder"
say "EXIT: the settings in the user's application data folder"

# --- a layout file opened by its file type -----------------------------------
cp "$DATA/example1.kvn" "$WORK/out/opened.kvn"
(cd "$WORK/out" && exec "$WINE" start /unix "$WORK/out/opened.kvn" >>"$WORK/korvan.log" 2>&1) &
wait_for "Korvan 1.2.*" >/dev/null || fail "opening a .kvn file starts no Korvan"
sleep 1
keys F4
answer_pauses 1
keys alt+f e c
save_as "Export as CSV" "$WORK/out/opened.csv"
cmp "$WORK/out/opened.csv" "$DATA/example1.csv" || fail "the opened layout file gives another layout"
keys F10
gone "Korvan 1.2.*" || fail "EXIT (F10) leaves the window open"
timeout 60 "$WINESERVER" -w || fail "Korvan does not end after EXIT (F10)"
say "a double-click on a .kvn file opens it in Korvan"

# --- uninstall ----------------------------------------------------------------
timeout 300 "$WINE" "$PROGRAM_FOLDER/uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller goes on from a copy of itself in the temporary folder.
"$WINESERVER" -w
[[ ! -e $PROGRAM_FOLDER ]] || fail "the uninstall left $(cd "$PROGRAM_FOLDER" && find . | head -5)"
[[ ! -e $START_MENU/Korvan.lnk ]] || fail "the uninstall left the Start-menu entry"
for key in 'HKLM\Software\Classes\Korvan.LayoutFile' 'HKLM\Software\Classes\Korvan.JobFile' \
    'HKLM\Software\Classes\.kvn' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvan'; do
    if "$WINE" reg query "$key" >/dev/null 2>&1; then
        fail "the uninstall left the registry key $key"
    fi
done
[[ -f $SETTINGS ]] || fail "the uninstall removed the user's settings"
say "OK: installed, used, printed and uninstalled; the user's settings stay"
