#!/usr/bin/env bash
# Usage: run_script.sh PLAYTEST SCRIPT|FOLDER
#
# The scripts of a folder are runs of the game one after another, in the order of their names, on one data folder.
# A line "# options: ..." gives a run its options; file names in it are relative to the script.
# A line "# saves: late" first puts that prepared save from tests/saves into the data folder.
set -euo pipefail

playtest=$1
if [[ -d $2 ]]; then scripts=("$2"/*.play); else scripts=("$2"); fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

for script in "${scripts[@]}"; do
    echo "== $script"
    cd "$(dirname "$script")"
    sed -n 's/^# options://p; s/^# saves:/--saves/p' "$script" | xargs "$playtest" --data "$data" "$script" | sed '/^ok$/d'
done
