# Sourced by ./play and ./check from the project's root.

# Prints the packages listed under the given sections of tools/packages.txt.
list_packages() {
  awk -v wanted=" $* " '
    /^\[/ { active = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
    active && /^[a-z0-9]/ { print $1 }' tools/packages.txt
}

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# One line comes back for each architecture that the package is known in.
is_installed() {
  dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

# Installs whatever is missing from the given sections. QUAV_SKIP_PACKAGES=1 leaves that to the user.
install_packages() {
  [ -z "${QUAV_SKIP_PACKAGES:-}" ] || return 0
  if ! is_debian_12; then
    echo "Quav installs its packages only on Debian 12. Install your system's equivalents of:" >&2
    list_packages "$@" | sed 's/^/  /' >&2
    echo "and run this again with QUAV_SKIP_PACKAGES=1." >&2
    exit 1
  fi

  local package missing=() as_root=()
  for package in $(list_packages "$@"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}" >&2
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
