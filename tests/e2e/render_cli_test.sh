#!/usr/bin/env bash
# ostrel_render from the command line: a frame at a music time is a valid 800x600 PNG, two
# runs give the same bytes, the reference drawing paths give the same frame, the bench has a
# row for the pulse's blurred frames, and bad arguments or a missing data folder fail with a
# message.
source "$(dirname "$0")/checks.sh" "$1"

png_size() {  # prints "width height" from the PNG's IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}'
}

"$bin/ostrel_render" --at 1000 --fps 30 --png "$work/a.png" --quiet || fail "render --at 1000 exited $?"
[ "$(head -c 8 "$work/a.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "not a PNG"
[ "$(png_size "$work/a.png")" = "800 600" ] || fail "PNG size is $(png_size "$work/a.png")"
"$bin/ostrel_render" --at 1000 --fps 30 --png "$work/b.png" --quiet
cmp -s "$work/a.png" "$work/b.png" || fail "two runs differ"

"$bin/ostrel_render" --at 1000 --fps 5 --size 1920x1080 --png "$work/wide.png" --quiet ||
  fail "render --size 1920x1080 exited $?"
[ "$(png_size "$work/wide.png")" = "1920 1080" ] || fail "1920x1080 PNG size is $(png_size "$work/wide.png")"

mkdir "$work/frames"
"$bin/ostrel_render" --from 21300 --to 21400 --fps 20 --png "$work/frames" --quiet || fail "range to folder"
[ "$(ls "$work/frames" | wc -l)" = 3 ] || fail "expected 3 frames (21300, 21350, 21400), got $(ls "$work/frames")"

# The reference drawing paths give the same frame as the default ones.
"$bin/ostrel_render" --at 88500 --fps 30 --png "$work/fast.png" --quiet || fail "pulse frame"
"$bin/ostrel_render" --at 88500 --fps 30 --png "$work/reference.png" --blur layered --lattice all-faces --quiet ||
  fail "pulse frame on the reference paths"
cmp -s "$work/fast.png" "$work/reference.png" || fail "reference paths give another pulse frame"

# A scene's name and minutes:seconds name the same times as milliseconds do.
"$bin/ostrel_render" --at room --fps 10 --png "$work/named.png" --quiet || fail "render --at room exited $?"
"$bin/ostrel_render" --at 2:10.625 --fps 10 --png "$work/timed.png" --quiet || fail "render --at 2:10.625 exited $?"
"$bin/ostrel_render" --at 130625 --fps 10 --png "$work/ms.png" --quiet
cmp -s "$work/named.png" "$work/ms.png" && cmp -s "$work/timed.png" "$work/ms.png" ||
  fail "--at room, 2:10.625 and 130625 give different frames"

# The catch-up bench: a row per scene with the step-only and the drawn catch-up times.
catchup=$("$bin/ostrel_render" --bench-catch-up --fps 2 --quiet) || fail "catch-up bench exited $?"
[ "$(grep -cE '^(opening|city [12]|credits|office|pulse|tunnel|room|closing) ' <<<"$catchup")" = 9 ] ||
  fail "catch-up bench lacks a row per scene: $catchup"
grep -qE '^room +151940 +43 ' <<<"$catchup" || fail "catch-up bench: no room row of 43 frames: $catchup"

bench=$("$bin/ostrel_render" --bench --from 88100 --to 88700 --fps 10 --quiet) || fail "bench exited $?"
grep -q "^pulse  *7 " <<<"$bench" || fail "bench has no pulse row of 7 frames: $bench"
grep -q "^  blurred  *5 " <<<"$bench" || fail "bench has no row for the 5 blurred pulse frames: $bench"

expect_error "unknown argument '--bogus'" "$bin/ostrel_render" --bogus
expect_error "--blur takes 'shader' or 'layered', not 'fast'" "$bin/ostrel_render" --blur fast
expect_error "--lattice takes 'front-faces' or 'all-faces'" "$bin/ostrel_render" --lattice some
expect_error "--fps needs a whole number" "$bin/ostrel_render" --fps 0
expect_error "--fps needs a whole number" "$bin/ostrel_render" --fps ten
expect_error "--at needs a whole number" "$bin/ostrel_render" --at 999999
expect_error "is after --to" "$bin/ostrel_render" --from 500 --to 100
expect_error "--at 'tunel' is no scene's name" "$bin/ostrel_render" --at tunel --png "$work/c.png"
expect_error "--to 2:41 is past the show's end at 2:40.705" "$bin/ostrel_render" --to 2:41
expect_error "--at needs --png" "$bin/ostrel_render" --at 100
expect_error "$work/nowhere: data folder not found" "$bin/ostrel_render" --data "$work/nowhere" --at 100 --png "$work/c.png"
mkdir -p "$work/empty"
expect_error "campfer3.kx3: cannot open" "$bin/ostrel_render" --data "$work/empty" --at 100 --png "$work/c.png"
expect_error "not a folder" "$bin/ostrel_render" --from 0 --to 100 --png "$work/d.png"

# Sizes that cannot be drawn are refused with exit 2 before anything is written.
while IFS='|' read -r size message extra; do
  "$bin/ostrel_render" --size "$size" $extra --at 100 --png "$work/sized.png" > "$work/out" 2> "$work/err"
  status=$?
  [ $status = 2 ] || fail "--size '$size' $extra exited $status, not 2"
  grep -q -- "$message" "$work/err" || fail "--size '$size' did not say '$message': $(cat "$work/err")"
  [ ! -e "$work/sized.png" ] || fail "--size '$size' wrote a frame"
done <<'CASES'
800|--size needs WIDTHxHEIGHT
0x600|--size needs WIDTHxHEIGHT
800x0|--size needs WIDTHxHEIGHT
-800x600|--size needs WIDTHxHEIGHT
800x-600|--size needs WIDTHxHEIGHT
wide|--size needs WIDTHxHEIGHT
800x600x2|--size needs WIDTHxHEIGHT
|--size needs WIDTHxHEIGHT
999999x600|is larger than this OpenGL can draw
801x600|a video needs an even width and height|--video sized.mp4
CASES
[ ! -e sized.mp4 ] || fail "an odd --size video left a file"

finish_checks "render CLI"
