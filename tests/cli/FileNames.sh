#!/bin/sh
# korvan-cli never writes a result over the file it reads, under any name,
# and writes through a link that names no file yet by making that file.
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
    grep -qx "Cannot write the layout file $2: it is the parts list being imported" err ||
        fail "import $1 -o $2: unexpected message"
    cmp -s parts.csv "$data/parts.csv" || fail "import $1 -o $2 changed the parts list"
    [ -L link.csv ] || fail "import $1 -o $2 replaced the link"
done

# process: a PDF over the layout file read from standard input.
cp "$data/example1.kvn" Data.kvn
"$cli" process --pdf Data.kvn - <Data.kvn >out 2>err
code=$?
[ $code = 7 ] || fail "process --pdf Data.kvn - < Data.kvn: exit code $code, expected 7"
grep -qx "Cannot write the file Data.kvn: it is the layout file being exported." err ||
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
exit 0
