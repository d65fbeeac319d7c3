# Shared by bin/test and bin/demo: installs the Debian packages the build
# needs when any is missing, and builds into the folder given.
set -euo pipefail

TESSRA_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
TESSRA_JOBS=${TESSRA_JOBS:-$(nproc)}

tessra_packages=(cmake g++ make ruby ruby-dev ruby-minitest rake libgtest-dev libgmock-dev libeigen3-dev libcgal-dev libpolyclipping-dev)

tessra_install_missing() {
  local missing=()
  for p in "${tessra_packages[@]}" "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "tessra: installing ${missing[*]}" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
  fi
}

# tessra_build DIR [cmake options...]
tessra_build() {
  local dir=$1
  shift
  cmake -S "$TESSRA_ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$TESSRA_JOBS"
}
