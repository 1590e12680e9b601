#!/bin/sh
# Runs appstreamcli's pedantic validation (validate FILE, or validate-tree DIR) with the one
# allowance Trelbin needs: it has no homepage. AppStream from 1.0 warns of that and lets the
# warning be lowered for just such a component; older ones neither check it nor know the tag.
set -eu
command=$1 path=$2
version=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
if [ "${version:-0}" -ge 1 ]; then
  exec appstreamcli "$command" --pedantic --no-net --override=url-homepage-missing=info "$path"
fi
exec appstreamcli "$command" --pedantic --no-net "$path"
