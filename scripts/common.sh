# Shared by the scripts, which source it. It moves to the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# One directory for all cargo packages, so that the macro is built once.
export CARGO_TARGET_DIR="$PWD/build/cargo"

# The Debian packages that building the macro needs.
macro_packages=(g++ make cmake libtomlplusplus-dev)

step() { printf '\n== %s\n' "$*"; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

require_rust() {
  command -v cargo >/dev/null || PATH="$PATH:${CARGO_HOME:-$HOME/.cargo}/bin"
  cargo --version >/dev/null 2>&1 ||
    fail "no Rust toolchain was found. Install stable Rust with rustup: https://rustup.rs"
}

# Installs those of the given Debian packages that are missing.
install_packages() {
  local package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. Needed are the equivalents of: $*"
    return
  fi
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  step "Installing the missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_cpp NAME COMPILER [CMAKE OPTIONS]: configures and builds the C++ in build/NAME.
build_cpp() {
  CXX=$2 cmake -S . -B "build/$1" --log-level=WARNING -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF "${@:3}" >/dev/null
  cmake --build "build/$1" --parallel "$(nproc)"
}
