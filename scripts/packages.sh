# shellcheck shell=bash
# Sourced by ./play and ./check, which set $root: gets the packages of packages.txt and builds with them.

# listed_packages SECTION...
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taking = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taking && $1 ~ /^[a-z0-9]/ { print $1 }' "${root:?}/packages.txt"
}

is_debian() {
    grep -qsx 'ID=debian' /etc/os-release
}

has_header() {
    g++ -std=c++20 -E -x c++ - <<<"#include <$1>"
}

has_font() {
    [[ -n $(fc-list "$1") ]]
}

# Other distributions name their packages otherwise, so there we look for what the package provides.
is_provided() {
    case $1 in
        ninja-build) command -v ninja ;;
        pkgconf) command -v pkg-config ;;
        xvfb) command -v Xvfb ;;
        default-jdk-headless) command -v javac ;;
        fonts-noto-cjk) has_font 'Noto Sans CJK SC' && has_font 'Noto Serif CJK SC' ;;
        fonts-noto-color-emoji) has_font 'Noto Color Emoji' ;;
        fonts-dejavu-core) has_font 'DejaVu Sans' ;;
        libsdl2-*-dev) local part=${1#libsdl2-} && pkg-config --exists "SDL2_${part%-dev}" ;;
        libcurl4-openssl-dev) pkg-config --exists libcurl ;;
        libturbojpeg0-dev) pkg-config --exists libturbojpeg ;;
        libjpeg62-turbo-dev) pkg-config --exists libjpeg ;;
        libcairo2-dev) pkg-config --exists cairo ;;
        libpango1.0-dev) pkg-config --exists pangocairo ;;
        libtomlplusplus-dev) has_header toml++/toml.h ;;
        libcli11-dev) has_header CLI/CLI.hpp ;;
        libasio-dev) has_header asio.hpp ;;
        libcpp-httplib-dev) has_header httplib.h ;;
        libclang-rt-*) compgen -G "$(clang --print-runtime-dir)/libclang_rt.fuzzer*" ;;
        lib*-dev) local name=${1%-dev} && { pkg-config --exists "$name" || pkg-config --exists "${name#lib}"; } ;;
        *) command -v "$1" ;;
    esac &>/dev/null
}

# missing_packages SECTION...
missing_packages() {
    local package
    if is_debian; then
        listed_packages "$@" | grep -vxFf <(
            dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'
        ) || true
    else
        for package in $(listed_packages "$@"); do
            is_provided "$package" || echo "$package"
        done
    fi
}

# require_packages SECTION...: installs what is missing on Debian; elsewhere names it and fails.
require_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    if ! is_debian; then
        echo "Please install your distribution's equivalents of these Debian packages: ${missing[*]}" >&2
        return 1
    fi
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please run as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq || echo "Going on with the package lists at hand." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}
