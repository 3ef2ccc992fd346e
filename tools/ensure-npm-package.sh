#!/bin/sh
# Installs one npm package at one version into a folder, unless it is there
# already (then it needs no network). Usage: ensure-npm-package.sh DIR NAME VERSION
set -e
dir=$1 name=$2 version=$3
manifest="$dir/node_modules/$name/package.json"
if [ -f "$manifest" ] && node -e "process.exit(require(process.argv[1]).version === process.argv[2] ? 0 : 1)" \
     "$(cd "$(dirname "$manifest")" && pwd)/package.json" "$version" 2>/dev/null; then
  exit 0
fi
mkdir -p "$dir"
echo "Installing $name@$version into $dir"
npm install --prefix "$dir" --no-audit --no-fund --no-save --loglevel=error "$name@$version"
