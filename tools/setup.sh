# Sourced by run.sh and test.sh: installs what is missing and builds.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libbullet-dev librecast-dev libopenal-dev libfreetype-dev
    fonts-inter fonts-material-design-icons-iconfont fonts-wqy-microhei
    libglm-dev nlohmann-json3-dev libutfcpp-dev libstb-dev libfmt-dev libspdlog-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)

# install_missing PACKAGE...
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root[*]:+ through sudo}: ${missing[*]}"
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: shows what the command printed only when it fails.
quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    ((status == 0)) || { cat "$log" >&2; echo "Failed ($status): $*" >&2; }
    rm -f "$log"
    return "$status"
}

# build PRESET FOLDER [TARGET]
build() {
    cmake -S "$ROOT" --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$ROOT/$2" --target "${3:-all}"
}
