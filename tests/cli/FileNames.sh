#!/bin/sh
# korvan-cli never writes a result over the file it reads, nor over another
# result, under any name, and writes through a link that names no file yet by
# making that file.
#   FileNames.sh CLI DATA WORK EXPORTS   (EXPORTS: 1 when the build has them)
set -u
cli=$1 data=$2 work=$3 exports=$4
fail() {
    echo "$*" >&2
    cat err >&2
    exit 1
}
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
cp "$data/parts.csv" parts.csv
ln -s parts.csv link.csv
ln parts.csv hard.csv

# import: the layout file would replace the parts list.
for pair in "parts.csv parts.csv" "parts.csv ./parts.csv" "parts.csv $work/parts.csv" \
    "parts.csv link.csv" "parts.csv hard.csv" "link.csv parts.csv"; do
    set -- $pair
    "$cli" import "$1" -o "$2" >out 2>err
    code=$?
    [ $code = 9 ] || fail "import $1 -o $2: exit code $code, expected 9"
    grep -qx "Cannot write -o $2: it is $1, the parts list being imported." err ||
        fail "import $1 -o $2: unexpected message"
    cmp -s parts.csv "$data/parts.csv" || fail "import $1 -o $2 changed the parts list"
    [ -L link.csv ] || fail "import $1 -o $2 replaced the link"
done

# process: a PDF over the layout file read from standard input.
cp "$data/example1.kvn" Data.kvn
"$cli" process --pdf Data.kvn - <Data.kvn >out 2>err
code=$?
[ $code = 7 ] || fail "process --pdf Data.kvn - < Data.kvn: exit code $code, expected 7"
grep -qx "Cannot write --pdf Data.kvn: it is standard input, the layout file being processed." err ||
    fail "process --pdf Data.kvn - < Data.kvn: unexpected message"
cmp -s Data.kvn "$data/example1.kvn" || fail "the PDF replaced the layout file"

# A link that names no file yet: the file is made, the link stays.
ln -s made.kvn dangling.kvn
"$cli" import parts.csv -o dangling.kvn >out 2>err || fail "import -o dangling.kvn failed"
[ -L dangling.kvn ] || fail "import replaced the link dangling.kvn"
cmp -s made.kvn "$data/example1.kvn" || fail "import did not write the file the link names"
if [ "$exports" = 1 ]; then
    ln -s made.pdf dangling.pdf
    "$cli" process --pdf dangling.pdf Data.kvn >out 2>err || fail "--pdf dangling.pdf failed"
    [ -L dangling.pdf ] || fail "the PDF export replaced the link dangling.pdf"
    [ "$(head -c 4 made.pdf)" = "%PDF" ] || fail "the PDF export did not write made.pdf"
fi
# Any result named like an input or like another result is refused before
# anything is read or written: the exit code of that result, a message naming
# both and the file, and every file as it was. Each case is a command line
# (run by the shell, so it may redirect), its exit code and the first line of
# the message.
cp "$data/stock.csv" stock.csv
mkdir -p pictures
ln -s made.csv dangling.csv
cp stock.csv pictures/parts-1.svg
ln stock.csv pictures/parts-2.svg
ln -s ../stock.csv pictures/parts-3.png
offcuts="--min-offcut 10x10 --offcuts-out"
# Every name and every file's content, but for what the cases write to.
snapshot() {
    find . \( -name err -o -name out.txt \) -prune -o -print | sort
    find . -type f ! -name err ! -name out.txt -exec cksum {} + | sort
}
while IFS='|' read -r command code message; do
    [ -n "$command" ] || continue
    before=$(snapshot)
    eval "\"\$cli\" $command" >out.txt 2>err
    result=$?
    [ $result = "$code" ] || fail "$command: exit code $result, expected $code"
    eval "expected=\"$message\""
    [ "$(head -n 1 err)" = "$expected" ] || fail "$command: unexpected message"
    sed -n 2p err | grep -q '^Nothing was written; ' || fail "$command: no advice"
    [ ! -s out.txt ] || fail "$command wrote to standard output"
    [ "$before" = "$(snapshot)" ] || fail "$command changed a file"
done <<'CASES'
process --stock stock.csv $offcuts stock.csv parts.csv|9|Cannot write --offcuts-out stock.csv: it is stock.csv, the stock list read with --stock.
process --stock ./stock.csv $offcuts "$work/stock.csv" parts.csv|9|Cannot write --offcuts-out $work/stock.csv: it is ./stock.csv, the stock list read with --stock.
process --stock pictures/parts-2.svg $offcuts stock.csv parts.csv|9|Cannot write --offcuts-out stock.csv: it is pictures/parts-2.svg, the stock list read with --stock.
process --stock stock.csv $offcuts parts.csv parts.csv|9|Cannot write --offcuts-out parts.csv: it is parts.csv, the parts list being processed.
process --stock stock.csv $offcuts x.csv --pdf x.csv parts.csv|7|Cannot write --pdf x.csv: --offcuts-out x.csv writes that file too.
process --stock stock.csv $offcuts dangling.csv --pdf ./made.csv parts.csv|7|Cannot write --pdf ./made.csv: --offcuts-out dangling.csv writes that file too.
process --stock stock.csv --pdf stock.csv parts.csv|7|Cannot write --pdf stock.csv: it is stock.csv, the stock list read with --stock.
process --stock pictures/parts-1.svg --svg pictures parts.csv|7|Cannot write --svg pictures: its picture pictures/parts-1.svg is pictures/parts-1.svg, the stock list read with --stock.
process --stock stock.csv --svg pictures parts.csv|7|Cannot write --svg pictures: its picture pictures/parts-2.svg is stock.csv, the stock list read with --stock.
process --stock stock.csv --png ./pictures parts.csv|7|Cannot write --png ./pictures: its picture ./pictures/parts-3.png is stock.csv, the stock list read with --stock.
process $offcuts pictures/parts-7.svg --svg pictures parts.csv|7|Cannot write --svg pictures: its picture pictures/parts-7.svg is the file --offcuts-out pictures/parts-7.svg writes.
process --svg . --pdf Korvan-1.svg - <Data.kvn|7|Cannot write --svg .: its picture ./Korvan-1.svg is the file --pdf Korvan-1.svg writes.
process --stock stock.csv --labels stock.csv parts.csv|7|Cannot write --labels stock.csv: it is stock.csv, the stock list read with --stock.
process --stock pictures/parts-2.svg --svg-true-size pictures parts.csv|7|Cannot write --svg-true-size pictures: its picture pictures/parts-2.svg is pictures/parts-2.svg, the stock list read with --stock.
process --svg pictures --svg-true-size ./pictures parts.csv|7|Cannot write --svg-true-size ./pictures: --svg pictures writes its files into that folder under the same names.
process $offcuts cnc/parts-1.dxf --dxf cnc parts.csv|7|Cannot write --dxf cnc: its picture cnc/parts-1.dxf is the file --offcuts-out cnc/parts-1.dxf writes.
process --pdf Data.kvn - <Data.kvn|7|Cannot write --pdf Data.kvn: it is standard input, the layout file being processed.
process --stock stock.csv parts.csv >>stock.csv|6|Cannot write standard output: it is stock.csv, the stock list read with --stock.
process - <Data.kvn >>Data.kvn|6|Cannot write standard output: it is standard input, the layout file being processed.
import parts.csv -o - >>parts.csv|6|Cannot write -o - (standard output): it is parts.csv, the parts list being imported.
CASES

# Standard input and output stay what they were: a stream, or a file that is
# no input.
"$cli" import - -o - <parts.csv >made-by-import.kvn 2>err || fail "import - -o - failed"
cmp -s made-by-import.kvn "$data/example1.kvn" || fail "import - -o - wrote another layout file"
"$cli" process - <Data.kvn 2>err | cmp -s - "$data/example1.csv" || fail "process - | failed"
exit 0
