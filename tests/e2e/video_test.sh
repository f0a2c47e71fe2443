#!/usr/bin/env bash
# ostrel_render --video: a short range across a scene change encodes to an 800x600 H.264 file
# with the expected frame count and rate and an audio track of the same length; a frame of it
# matches the PNG that --at writes for the same music time; failures leave no file behind.
source "$(dirname "$0")/checks.sh" "$1"
probe() { ffprobe -v error -select_streams "$2" -show_entries "$3" -of default=nw=1:nk=1 "$1" | head -1; }

# 21000..23000 ms at 30 fps: 61 frames from the opening into the city.
"$bin/ostrel_render" --video "$work/show.mp4" --fps 30 --from 21000 --to 23000 --quiet ||
  fail "video render exited $?"
[ -f "$work/show.mp4" ] || fail "no video written"
[ "$(probe "$work/show.mp4" v:0 stream=nb_frames)" = 61 ] || fail "frames: $(probe "$work/show.mp4" v:0 stream=nb_frames)"
[ "$(probe "$work/show.mp4" v:0 stream=width),$(probe "$work/show.mp4" v:0 stream=height)" = "800,600" ] ||
  fail "size is not 800x600"
[ "$(probe "$work/show.mp4" v:0 stream=r_frame_rate)" = "30/1" ] || fail "rate: $(probe "$work/show.mp4" v:0 stream=r_frame_rate)"
[ "$(probe "$work/show.mp4" v:0 stream=pix_fmt)" = "yuv420p" ] || fail "pixel format"
audio=$(probe "$work/show.mp4" a:0 stream=duration)
awk -v d="$audio" 'BEGIN { exit !(d > 1.99 && d < 2.07) }' || fail "audio lasts $audio s, expected about 2.03"

# Frame 45 shows music time 21000 + 1500 = 22500 (the city, which keeps no state between
# frames): it must match --at 22500 within the codec's tolerance.
ffmpeg -nostdin -loglevel error -i "$work/show.mp4" -vf "select=eq(n\,45)" -frames:v 1 "$work/decoded.png"
"$bin/ostrel_render" --at 22500 --fps 30 --png "$work/at.png" --quiet
psnr=$(ffmpeg -nostdin -i "$work/decoded.png" -i "$work/at.png" -lavfi psnr -f null - 2>&1 |
  sed -n 's/.*average:\([0-9.inf]*\).*/\1/p')
awk -v p="$psnr" 'BEGIN { exit !(p == "inf" || p > 35) }' || fail "decoded frame differs from --at (PSNR $psnr dB)"

expect_error "/nonexistent/dir/x.mp4: cannot write" "$bin/ostrel_render" --video /nonexistent/dir/x.mp4 --to 100 --quiet
expect_error "ffmpeg was not found" env PATH=/nonexistent "$bin/ostrel_render" --video "$work/y.mp4" --to 100 --quiet
expect_error "ffmpeg" "$bin/ostrel_render" --video "$work/z.unknownformat" --to 2000 --quiet
ls "$work" | grep -q -E "^z\.|partial" && fail "a failed encode left a file: $(ls "$work")"

# Ctrl+C mid-way leaves nothing under the final name (nor a partial file).
"$bin/ostrel_render" --video "$work/long.mp4" --fps 30 --from 0 --to 60000 --quiet &
pid=$!
sleep 3
kill -INT $pid
wait $pid
status=$?
[ $status -eq 130 ] || fail "interrupted render exited $status"
ls "$work" | grep -q -E "^long" && fail "interrupt left $(ls "$work" | grep long)"

finish_checks "video"
