# Shared by ./run and ./test. Expects the project's root as the working directory.

step() { printf '==> %s\n' "$*" >&2; }

# install_packages run|test
install_packages() {
    local wanted package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        step "Not a Debian system: the packages of tools/setup/packages.txt are taken as installed"
        return
    fi
    if [ "$1" = test ]; then
        wanted=$(sed '/^[#[]/d' tools/setup/packages.txt)
    else
        wanted=$(sed '/^#/d; /^\[test\]/,$d' tools/setup/packages.txt)
    fi
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $wanted; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    step "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        step "Configuring build/$preset"
        cmake --preset "$preset" --log-level=WARNING >&2
    fi
    step "Building build/$preset"
    ninja -C "build/$preset" "$@" >&2
}
