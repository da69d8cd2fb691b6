#!/usr/bin/env bash
# The foliark tool from the command line: import, export, the round trip, and refusals
# with their exit codes.  Usage: foliark_cli.sh path/to/foliark
set -u
tool=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
fail() { echo "FAIL: $*"; exit 1; }

cat > contacts.csv <<'CSV'
Name,First Name,Street,City,State,ZIP
Smith,John,1 Main St,Boston,MA,02101
"Brown, Jr.",Ida,"2 ""Oak"" Ave",Austin,TX,73301
Müller,Jürgen,Bahnhofstraße 3,Köln,,50667
CSV

out=$("$tool" import contacts.csv CONTACTS --sort City) || fail "import: exit $?"
[[ $out == "CONTACTS: 3 records, 6 fields, sorted by City" ]] || fail "import said: $out"
[[ -f CONTACTS.HDR && -f CONTACTS.DTA && -f CONTACTS.INX ]] || fail "files missing"

"$tool" export CONTACTS - > back.csv || fail "export: exit $?"
cmp -s contacts.csv back.csv || fail "the round trip changed the CSV: $(diff contacts.csv back.csv)"

before=$(md5sum CONTACTS.DTA)
err=$("$tool" import contacts.csv CONTACTS 2>&1); rc=$?
[[ $rc == 1 && $err == *"exists; add --force"* ]] || fail "overwrite not refused ($rc): $err"
[[ $(md5sum CONTACTS.DTA) == "$before" ]] || fail "the refused import changed the database"
"$tool" import contacts.csv CONTACTS --force > /dev/null || fail "--force refused"

"$tool" export CONTACTS back.csv 2> /dev/null && fail "export over an existing file"
"$tool" export CONTACTS back.csv --force 2> /dev/null || fail "export --force refused"

printf 'Name,Note\nX,costs 5 €\n' > euro.csv
err=$("$tool" import euro.csv EURO 2>&1); rc=$?
[[ $rc == 1 && $err == *"line 2, field Note"*"code page 437"* ]] || fail "euro ($rc): $err"
[[ ! -e EURO.HDR ]] || fail "a refused import left files"

"$tool" > /dev/null 2>&1; [[ $? == 2 ]] || fail "no command: not exit 2"
"$tool" --help | grep -q "usage: foliark import" || fail "--help"
echo "foliark command line: all checks passed"
