# Debian's own source packages (bookworm's) for the builds Debian does not make (the page, Windows): fetched with apt
# through a source list of the project's own, so that the machine's apt setup is left as it is.
#   source scripts/debian-sources.sh; fetch_debian_sources DIR PACKAGE...
# leaves each package's original tarball (and Debian's files) in DIR/apt/archives.
fetch_debian_sources() {
  local apt_dir="$1/apt"
  shift
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives"
  echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
  local apt_options=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$apt_dir/lists" -o APT::Sandbox::User=root -qq)
  apt-get "${apt_options[@]}" update
  (cd "$apt_dir/archives" && apt-get "${apt_options[@]}" source --download-only "$@" >/dev/null)
}

# PACKAGE from DIR/apt/archives unpacked into DIR/NAME as Debian builds it: its original sources with Debian's
# patches applied (the fixes of Debian's security updates among them).
#   unpack_debian_source DIR PACKAGE NAME
unpack_debian_source() {
  local dir="$1" package="$2" name="$3"
  rm -rf "${dir:?}/$name"
  dpkg-source --no-check -x "$(ls "$dir"/apt/archives/"${package}"_*.dsc | head -1)" "$dir/$name" >/dev/null
}
