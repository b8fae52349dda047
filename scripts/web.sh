#!/usr/bin/env bash
# Installs what is missing, builds the web version into build-web and serves it on the loopback
# address; open the address it prints in a browser. PORT sets the port (8000 unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# shellcheck disable=SC2046 # node_packages prints nothing or a list of package names
install_missing "${WEB_PACKAGES[@]}" $(node_packages)
web_environment

emcmake cmake -S . -B build-web -G Ninja -DSORTDEMO_WEB=ON -DSORTDEMO_TESTS=OFF \
  -DCMAKE_BUILD_TYPE=MinSizeRel
cmake --build build-web --target sortdemo_web sortdemo_web_page
exec node tests/web/serve.mjs build-web "${PORT:-8000}"
