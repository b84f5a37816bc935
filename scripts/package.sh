#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Quendrix
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian packages of both reminders from the sources (debian/, with
# dpkg-buildpackage and debhelper) into out/deb/. The sources are copied to
# out/deb-build/ first: dpkg-buildpackage writes its results beside the source
# tree, which would be outside the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh --build debhelper dpkg-dev
version=$(dpkg-parsechangelog -S Version)
work=out/deb-build
source=$work/quendrix-$version
rm -rf "$work" out/deb
mkdir -p "$source" out/deb
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
    if [[ -e "$file" && "$file" != out/* ]]; then cp --parents -P -t "$source" "$file"; fi
done
(cd "$source" && DEB_BUILD_OPTIONS="noddebs ${DEB_BUILD_OPTIONS:-}" \
    dpkg-buildpackage -b -us -uc -j"$(nproc)")
mv "$work"/*.deb out/deb/
ls out/deb/*.deb
