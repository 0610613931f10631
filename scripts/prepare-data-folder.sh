#!/bin/sh
# Puts the sample master spell list into the data folder when the folder has
# no master list yet; never replaces one.
#
#   scripts/prepare-data-folder.sh <sample all.txt>
#
# It never stops Orvane from starting: when the data folder cannot be used,
# it only says that the sample was not copied, and Orvane itself then tells
# the user what is wrong, as it does when started directly.
set -u
sample=$1

# The data folder is "SpellListFolder" in your Documents folder, found the way
# the program finds it: the XDG documents folder, else ~/Documents.
documents=$(
    dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs"
    # shellcheck disable=SC1090
    [ -f "$dirs" ] && . "$dirs" 2>/dev/null
    echo "${XDG_DOCUMENTS_DIR:-$HOME/Documents}"
)
folder="$documents/SpellListFolder"

if [ -L "$folder" ] || { [ -e "$folder" ] && [ ! -d "$folder" ]; }; then
    # Orvane takes only a real folder (not a link) at that name.
    echo "$folder is not a folder; the sample spell list was not copied."
elif [ -e "$folder/all.txt" ] || [ -L "$folder/all.txt" ]; then
    echo "Using the master spell list $folder/all.txt"
elif ! mkdir -p "$folder" 2>/dev/null; then
    echo "Could not make $folder; the sample spell list was not copied."
else
    # The copy is made under a name of its own in the folder and becomes
    # all.txt only when it is whole, so that a copy cut short (a full disk)
    # never leaves a cut master list behind for the next start to use.
    part=$(mktemp -d "$folder/.all.txt.XXXXXX" 2>/dev/null) || part=
    if [ -n "$part" ] && cp "$sample" "$part/all.txt" 2>/dev/null \
        && mv "$part/all.txt" "$folder/all.txt" 2>/dev/null; then
        rmdir "$part" 2>/dev/null
        echo "No master spell list was there yet: copied the sample list to $folder/all.txt"
    else
        [ -n "$part" ] && rm -rf "$part"
        echo "Could not copy the sample to $folder/all.txt; the sample spell list was not copied."
    fi
fi
exit 0
