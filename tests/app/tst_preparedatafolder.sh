#!/bin/sh
# The data folder step of run.sh, in a home folder of its own (run through
# run-isolated.sh): it copies the sample master list only where that is
# sound, never replaces a list, and never stops with a raw shell error.
#
#   tst_preparedatafolder.sh <prepare-data-folder.sh> <sample all.txt>
set -u
script=$1
sample=$2
folder="$HOME/Documents/SpellListFolder"
errors="$HOME/errors"
failures=0

fail() {
    echo "FAIL: $case: $*"
    failures=$((failures + 1))
}

reset() {
    rm -rf "$HOME/Documents" "$HOME/elsewhere"
}

# check <case> <what it must say> [<file size limit>]: runs the step in the
# home as it is now; it must end well, write no error and say what it did.
# With a limit (in the shell's ulimit blocks) every file it writes is cut
# there, as on a nearly full disk: the write fails (EFBIG) instead of killing
# the writer, since the signal for it is ignored.
check() {
    case=$1
    out=$(
        if [ $# -ge 3 ]; then
            trap '' XFSZ
            ulimit -f "$3"
        fi
        sh "$script" "$sample" 2>"$errors"
    )
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    [ -s "$errors" ] && fail "wrote an error: $(cat "$errors")"
    echo "$out" | grep -qF "$2" || fail "said '$out', not '$2'"
}

reset
# only_the_list: the data folder holds all.txt and nothing else, so that no
# temporary copy is left behind.
only_the_list() {
    left=$(ls -A "$folder" 2>/dev/null)
    [ "$left" = "all.txt" ] || fail "the data folder holds: $(echo $left)"
}

check "first start, no Documents folder" "copied the sample list to $folder/all.txt"
cmp -s "$sample" "$folder/all.txt" || fail "the sample was not copied"
only_the_list

reset
mkdir -p "$folder" && echo "my own list" >"$folder/all.txt"
check "a list already there" "Using the master spell list $folder/all.txt"
[ "$(cat "$folder/all.txt")" = "my own list" ] || fail "the list was replaced"

reset
echo "not a folder" >"$HOME/Documents"
check "Documents is a file" "the sample spell list was not copied"
[ "$(cat "$HOME/Documents")" = "not a folder" ] || fail "Documents was changed"

reset
mkdir -p "$HOME/Documents" && echo "a file" >"$folder"
check "the data folder is a file" "$folder is not a folder"
[ "$(cat "$folder")" = "a file" ] || fail "the file was changed"

reset
mkdir -p "$HOME/Documents" "$HOME/elsewhere" && ln -s "$HOME/elsewhere" "$folder"
check "the data folder is a link" "$folder is not a folder"
[ -e "$HOME/elsewhere/all.txt" ] && fail "the sample was copied through the link"

reset
check "the copy is cut short" "the sample spell list was not copied" 8
[ -n "$(ls -A "$folder" 2>/dev/null)" ] && fail "left behind: $(ls -A "$folder")"
check "the run after a cut copy" "copied the sample list to $folder/all.txt"
cmp -s "$sample" "$folder/all.txt" || fail "the sample was not copied whole"
only_the_list

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
