#!/bin/sh
# Runs a command in a pristine Debian root (minbase, from this machine's configured Debian
# mirror) holding a fresh clone of the project's committed HEAD: a new user's machine. Root
# only, reads no input; the root and its mounts are gone afterwards.
#   sh .ci/fresh-root.sh SUITE 'command run in the clone'
# The exit status is the command's.
set -eu
suite=$1 cmd=$2
project=$(cd "$(dirname "$0")/.." && pwd)
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
[ -n "$mirror" ] || mirror=$(awk '/^deb /{print $2; exit}' /etc/apt/sources.list)
script=/usr/share/debootstrap/scripts/$suite
[ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid

root=$(mktemp -d /tmp/trelbin-fresh-"$suite".XXXXXX)
cleanup() {
  for m in proc sys; do umount -l "$root/$m" 2>/dev/null || true; done
  umount -R -l "$root/dev" 2>/dev/null || true
  # Nothing of the host's may go with the root, should a mount have stayed.
  if grep -q " $root/" /proc/mounts; then
    echo "still mounted below $root; left in place" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

echo "debootstrap $suite from $mirror"
debootstrap --variant=minbase "$suite" "$root" "$mirror" "$script" > "$root.log" 2>&1 ||
  { tail -n 20 "$root.log"; rm -f "$root.log"; exit 2; }
rm -f "$root.log"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$project" "$root/root/project"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
set +e
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 sh -c "cd /root/project && $cmd" < /dev/null
status=$?
set -e
exit $status
