#!/usr/bin/env bash
# End-to-end printing on a real print system: starts a CUPS daemon of its own
# on 127.0.0.1 with a PDF printer (cups-pdf) as its default printer, has Korvan
# print a three-sheet layout through the real windows (the test program given as
# the first argument), waits for the job and checks the PDF it produced: three
# pages, each holding the layout file's path and its sheet's piece list.
# The daemon it started is stopped on every way out. When CUPS cannot be set
# up, the test says so and fails.
set -uo pipefail

RUN="${1:-}"
NAME="korvan-e2e-$$"
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
BACKEND=/usr/lib/cups/backend/cups-pdf
# cups-pdf reads the settings of the instance named in the device URI here.
INSTANCE_CONF="/etc/cups/cups-pdf-$NAME.conf"
WORK=""
CUPSD_PID=""

say() { echo "print_e2e: $*" >&2; }
fail() {
    say "FAIL: $*"
    exit 1
}
cannot() { fail "CUPS cannot be set up: $*"; }

show_logs() {
    if [[ -n "$WORK" && -f "$WORK/log/error_log" ]]; then
        say "last lines of the CUPS error log:"
        tail -n 40 "$WORK/log/error_log" >&2
    fi
}

stop_cupsd() {
    local status=$?
    if [[ -n "$CUPSD_PID" ]] && kill -0 "$CUPSD_PID" 2>/dev/null; then
        kill "$CUPSD_PID" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$CUPSD_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$CUPSD_PID" 2>/dev/null
        wait "$CUPSD_PID" 2>/dev/null
    fi
    rm -f "$INSTANCE_CONF"
    if ((status != 0)); then
        show_logs
    fi
    [[ -n "$WORK" ]] && rm -rf "$WORK"
    exit "$status"
}
trap stop_cupsd EXIT
trap 'exit 1' INT TERM

port_is_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

free_port() {
    local port
    for _ in $(seq 200); do
        port=$((20000 + RANDOM % 30000))
        if port_is_free "$port"; then
            echo "$port"
            return 0
        fi
    done
    return 1
}

# --- what the test needs ---------------------------------------------------
[[ -x "$RUN" ]] || fail "no test program given (got '$RUN')"
[[ -x /usr/sbin/cupsd ]] || cannot "cupsd is missing (package cups)"
for tool in lpadmin lpstat; do
    command -v "$tool" >/dev/null || cannot "$tool is missing (packages cups-client, cups-bsd)"
done
[[ -f "$BACKEND" && -f "$PPD" ]] || cannot "the PDF printer driver is missing (package printer-driver-cups-pdf)"
for tool in pdfinfo pdftotext; do
    command -v "$tool" >/dev/null || fail "$tool is missing (package poppler-utils)"
done

# The cups-pdf backend runs only under a daemon started by root, and reads its
# instance settings from /etc/cups.
[[ $(id -u) -eq 0 ]] || cannot "it needs root (the cups-pdf backend runs only under a root cupsd)"

# --- a CUPS daemon of our own ----------------------------------------------
WORK="$(mktemp -d /tmp/korvan-print.XXXXXX)" || cannot "no temporary folder"
chmod 0755 "$WORK"
mkdir -p "$WORK"/{spool,tmp,cache,state,log,out,home,layout}
# Filters run as the unprivileged user lp: they need the spool and temp folders.
chmod 1777 "$WORK/tmp"
chgrp lp "$WORK/spool" 2>/dev/null && chmod 0710 "$WORK/spool"

PORT="$(free_port)" || cannot "no free port on 127.0.0.1"
cat >"$WORK/cupsd.conf" <<EOF
Listen 127.0.0.1:$PORT
LogLevel info
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Location /admin>
  Order allow,deny
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$WORK/cups-files.conf" <<EOF
ServerRoot $WORK
RequestRoot $WORK/spool
TempDir $WORK/tmp
CacheDir $WORK/cache
StateDir $WORK/state
AccessLog $WORK/log/access_log
ErrorLog $WORK/log/error_log
PageLog $WORK/log/page_log
SystemGroup root
EOF

/usr/sbin/cupsd -f -c "$WORK/cupsd.conf" -s "$WORK/cups-files.conf" \
    >"$WORK/log/cupsd.out" 2>&1 </dev/null &
CUPSD_PID=$!
# Should this script be killed outright (a test timeout), the daemon and the
# printer settings go with it.
(
    while kill -0 $$ 2>/dev/null; do sleep 1; done
    kill "$CUPSD_PID" 2>/dev/null
    rm -f "$INSTANCE_CONF"
) >/dev/null 2>&1 </dev/null &
export CUPS_SERVER="127.0.0.1:$PORT"
# Only the test's own daemon and its default printer count.
unset PRINTER LPDEST
export HOME="$WORK/home"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    kill -0 "$CUPSD_PID" 2>/dev/null || cannot "cupsd stopped at once: $(cat "$WORK/log/cupsd.out")"
    sleep 0.2
done
lpstat -r 2>/dev/null | grep -q "is running" || cannot "cupsd does not answer on $CUPS_SERVER"

printf 'Out %s\n' "$WORK/out" >"$INSTANCE_CONF" || cannot "cannot write $INSTANCE_CONF"
# pdftocairo keeps the text of the pages readable on the way through PostScript.
lpadmin -p "$NAME" -v "cups-pdf:/$NAME" -E -P "$PPD" -o pdftops-renderer-default=pdftocairo \
    2>"$WORK/log/lpadmin.err" || cannot "lpadmin could not add the PDF printer: $(cat "$WORK/log/lpadmin.err")"
lpadmin -d "$NAME" || cannot "lpadmin could not make the PDF printer the default"
lpstat -d | grep -q "$NAME" || cannot "the PDF printer is not the default: $(lpstat -d)"
say "cupsd on $CUPS_SERVER, default printer $NAME"

# --- print through the windows ---------------------------------------------
timeout 180 "$RUN" "$NAME" "$WORK/layout" "$WORK/expected.txt" ||
    fail "printing through the windows failed"

say "waiting for the job"
for _ in $(seq 300); do
    [[ -z "$(lpstat -o "$NAME" 2>/dev/null)" ]] && break
    sleep 0.2
done
[[ -z "$(lpstat -o "$NAME" 2>/dev/null)" ]] || fail "the job did not finish: $(lpstat -o "$NAME")"
jobs="$(lpstat -W completed -o "$NAME" 2>/dev/null | wc -l)"
((jobs == 1)) || fail "expected one completed print job, found $jobs"

shopt -s nullglob
pdfs=("$WORK"/out/*.pdf)
((${#pdfs[@]} == 1)) || fail "expected one PDF from the printer, found ${#pdfs[@]}"
PDF="${pdfs[0]}"
# KORVAN_E2E_KEEP=DIR keeps a copy of the printed PDF for a look.
[[ -n "${KORVAN_E2E_KEEP:-}" ]] && cp "$PDF" "$KORVAN_E2E_KEEP/"

# --- the pages -------------------------------------------------------------
pages="$(pdfinfo "$PDF" | awk '/^Pages:/ { print $2 }')"
[[ "$pages" == 3 ]] || fail "the printed PDF has ${pages:-no} pages, not 3"

# Ligatures the fonts set (as "fi" in a path) read back as their letters.
page_text() {
    pdftotext -f "$1" -l "$1" "$PDF" - |
        sed 's/\xef\xac\x80/ff/g; s/\xef\xac\x81/fi/g; s/\xef\xac\x82/fl/g; s/\xef\xac\x83/ffi/g; s/\xef\xac\x84/ffl/g' |
        tr -s ' \t\n\f' ' '
}
squeeze() { tr -s ' ' <<<"$1" | sed 's/^ //; s/ $//'; }

header=""
checked=0
while IFS=$'\t' read -r sheet line; do
    if [[ -z "$header" ]]; then
        header="$sheet"
        for page in 1 2 3; do
            grep -qF -- "$header" <<<"$(page_text "$page")" ||
                fail "page $page does not show the layout file's path '$header'"
        done
        continue
    fi
    wanted="$(squeeze "$line")"
    grep -qF -- "$wanted" <<<"$(page_text "$sheet")" ||
        fail "page $sheet does not list '$wanted'; it reads: $(page_text "$sheet")"
    checked=$((checked + 1))
done <"$WORK/expected.txt"
((checked >= 3)) || fail "only $checked piece lines were checked"

say "OK: 3 pages with the header '$header' and $checked piece lines"
