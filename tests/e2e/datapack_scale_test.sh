#!/usr/bin/env bash
# ostrel_makedata --scale: the default pack keeps its known bytes and --scale 1 is the same
# pack; a scale-2 pack gets a contact sheet and the show draws frames from it (at 800x600
# and at 1600x1200); a scale other than 1, 2 or 4 is refused with exit 2 before anything is
# written. Sizes, likeness and seams of the scale-2 images: tests/gl/datapack_scale_test.cpp.
source "$(dirname "$0")/checks.sh" "$1"
known="$(cd "$(dirname "$0")" && pwd)/datapack_base.sha256"  # all but the MP3, which LAME encodes

png_size() {  # prints "width height" from the PNG's IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

# refused "<message>" ARGS...: exit 2, the message on stderr, no output folder.
refused() {
  local text="$1"; shift
  "$bin/ostrel_makedata" "$work/refused" "$@" > "$work/out" 2> "$work/err"
  local status=$?
  [ $status -eq 2 ] || fail "--scale $*: exit $status, expected 2"
  grep -qF -- "$text" "$work/err" || fail "--scale $*: did not say \"$text\": $(cat "$work/err")"
  [ ! -e "$work/refused" ] || fail "--scale $*: wrote $work/refused before refusing"
}
refused "--scale takes 1, 2 or 4, not '3'" --scale 3
refused "--scale takes 1, 2 or 4, not '0'" --scale 0
refused "--scale takes 1, 2 or 4, not '-1'" --scale -1
refused "--scale takes 1, 2 or 4, not '8'" --scale 8
refused "--scale takes 1, 2 or 4, not 'two'" --scale two
refused "--scale takes 1, 2 or 4, not '2.0'" --scale 2.0
refused "--scale takes 1, 2 or 4, not '2x'" --scale 2x
refused "--scale takes 1, 2 or 4, not ''" --scale ""
refused "--scale needs a value: 1, 2 or 4" --scale

(cd "$bin/data" && sha256sum --check --quiet "$known") > "$work/check" 2>&1 ||
  fail "the default pack's bytes changed: $(cat "$work/check")"
"$bin/ostrel_makedata" "$work/one" --scale 1 > /dev/null 2>&1 || fail "--scale 1 exited $?"
diff -r "$bin/data" "$work/one" > /dev/null || fail "--scale 1 differs from the default pack"

"$bin/ostrel_makedata" "$work/two" --scale 2 --contact-sheet "$work/sheet.png" > /dev/null 2>&1 ||
  fail "--scale 2 exited $?"
[ "$(head -c 8 "$work/sheet.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  fail "the scale-2 contact sheet is not a PNG"

# The office (wood, plates, plaster, ceiling) and the closing letters from the scale-2 pack.
for at in 65000 153000; do
  for size in 800x600 1600x1200; do
    "$bin/ostrel_render" --data "$work/two" --at $at --fps 10 --size $size \
      --png "$work/frame.png" --quiet 2> "$work/err" || fail "render at $at, $size: exit $?: $(cat "$work/err")"
    [ -s "$work/err" ] && fail "render at $at, $size said: $(cat "$work/err")"
    [ "$(png_size "$work/frame.png")" = "${size/x/ }" ] || fail "frame at $at is $(png_size "$work/frame.png"), not $size"
    rm -f "$work/frame.png"
  done
done
finish_checks "makedata --scale"
