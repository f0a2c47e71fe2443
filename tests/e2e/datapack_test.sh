#!/bin/bash
# ostrel_makedata is deterministic: two runs into fresh folders write identical bytes, and the
# contact sheet comes out as a PNG.
set -eu
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/ostrel_makedata" "$work/first" --contact-sheet "$work/contact.png"
"$bin/ostrel_makedata" "$work/second"

diff -r "$work/first" "$work/second" || { echo "FAIL: two runs differ"; exit 1; }
count=$(find "$work/first" -name '*.tga' | wc -l)
[ "$count" -eq 50 ] || { echo "FAIL: expected 50 images, found $count"; exit 1; }
[ "$(head -c 8 "$work/contact.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
    { echo "FAIL: contact sheet is not a PNG"; exit 1; }
echo "ok: $(du -sb "$work/first" | cut -f1) bytes, identical on both runs"
