#!/usr/bin/env bash
# Makes the installer of a packed folder:
#   packaging/windows/make-installer.sh <folder> <version> <icon> <setup.exe>
# The folder is installed as it is; the uninstaller removes exactly its files and folders.
# pack.sh makes the real one; the installer's test makes an older one to install over.
set -euo pipefail

stage=$(realpath "$1")
version=$2
icon=$(realpath "$3")
out=$4
here=$(dirname "$(realpath "$0")")

lists=$(mktemp -d)
trap 'rm -rf "$lists"' EXIT
{
  (cd "$stage" && find . -type d ! -name . | sort) | while read -r dir; do
    echo "CreateDirectory \"\$INSTDIR\\${dir#./}\""
  done | sed 's|/|\\|g'
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    folder=$(dirname "$file")
    [ "$folder" = . ] && folder="" || folder="\\$folder"
    echo "SetOutPath \"\$INSTDIR${folder//\//\\}\""
    echo "File \"/oname=$(basename "$file")\" \"$stage/$file\""
  done
} >"$lists/install-files.nsh"
{
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    file=${file#./}
    echo "Delete \"\$INSTDIR\\${file//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    dir=${dir#./}
    echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
  done
} >"$lists/uninstall-files.nsh"

# Windows wants four numbers: "4.01" is 4.1.0.0.
IFS=. read -r -a parts <<<"$version"
while [ ${#parts[@]} -lt 4 ]; do parts+=(0); done
version_numbers=$((10#${parts[0]})).$((10#${parts[1]})).$((10#${parts[2]})).$((10#${parts[3]}))

rm -f "$out"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" \
  -DVERSION_NUMBERS="$version_numbers" \
  -DPACKAGE_DIR="$lists" \
  -DSTAGE="$stage" \
  -DICON="$icon" \
  -DOUTFILE="$(realpath -m "$out")" \
  "$here/quenlo.nsi"
