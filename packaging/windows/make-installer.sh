#!/usr/bin/env bash
# Makes the installer of a packed folder:
#   packaging/windows/make-installer.sh <folder> <version> <version numbers> <copyright> \
#     <icon> <setup.exe>
# for instance: ... 4.01 4.1.0.0 "Copyright (c) 2026 The Quenlo authors" quenlo.ico ...
# The folder is installed as it is; the uninstaller removes exactly its files and folders.
# CPack makes the real one (cmake/windows/installer.cmake), with the numbers the build
# computed; the installer's test makes an older one to install over.
set -euo pipefail

stage=$(realpath "$1")
version=$2
version_numbers=$3
copyright=$4
icon=$(realpath "$5")
out=$6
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

rm -f "$out"
makensis -V2 -INPUTCHARSET UTF8 \
  -DVERSION="$version" \
  -DVERSION_NUMBERS="$version_numbers" \
  -DCOPYRIGHT="$copyright" \
  -DPACKAGE_DIR="$lists" \
  -DSTAGE="$stage" \
  -DICON="$icon" \
  -DOUTFILE="$(realpath -m "$out")" \
  "$here/quenlo.nsi"
