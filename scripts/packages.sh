# Debian packages the program and its tests need, and a helper that installs the missing ones.
# Sourced by run.sh and test.sh.

# The fonts the windows' faces are mapped to; the Debian package depends on these (one line).
FONT_PACKAGES=(fonts-liberation2 fonts-urw-base35 fonts-comfortaa fonts-dejavu-core)
# The toolkit's own texts in Russian (its file dialog, an edit field's menu); the Debian package
# depends on these too (one line).
TRANSLATION_PACKAGES=(qt6-translations-l10n)
RUN_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
  qt6-svg-dev libgl-dev libjpeg62-turbo-dev "${FONT_PACKAGES[@]}" "${TRANSLATION_PACKAGES[@]}"
  xdg-utils)
# Also: the install and package checks (validators, dpkg-shlibdeps, lintian, the desktop's MIME
# database and its file type lookup), and Qt's platform layer, through which the offscreen test of
# what screen readers hear wakes Qt's accessibility, and gettext's check of the message catalogue.
TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev xdotool
  desktop-file-utils appstream dpkg-dev lintian x11-utils libxcb1-dev shared-mime-info
  libglib2.0-bin qt6-base-private-dev gettext)
# The web version: Debian's emscripten builds it, the stand-in faces ship beside the page cut
# down to the program's characters as WOFF2 (fonttools with brotli), and its tests drive Debian's
# Chromium, headless, from node.
WEB_PACKAGES=(cmake ninja-build emscripten fonts-liberation2 fonts-urw-base35 fonts-comfortaa
  python3 python3-fonttools python3-brotli)
WEB_TEST_PACKAGES=(chromium)

# Node and npm: a machine with a node of its own (not Debian's package) keeps it; otherwise
# Debian's nodejs and npm are installed.
node_packages() {
  command -v node >/dev/null && command -v npm >/dev/null && return 0
  echo nodejs npm
}

# Debian's emscripten runs its tools on whatever node is first on the PATH; its node modules
# (acorn) live in Debian's own folder, which a node not from Debian does not search.
web_environment() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}
