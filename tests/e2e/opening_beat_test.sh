#!/usr/bin/env bash
# The title words flash from phase 165 of every 1333 ms period; the music must put the
# strongest accent of each period there. Decodes the opening of the data pack's track (or the
# MP3 given as the second argument) and finds, per period, the millisecond where the sound
# rises most sharply; it must lie within 8 ms (half a 60 Hz frame) of phase 165 in all 16
# periods of the opening.
set -u
bin="$1"
music="${2:-$bin/data/vantor.mp3}"
periods=16  # 0 .. 21328 ms: every flash of the opening

# One line per millisecond: the energy of its 8 samples (mono, 8 kHz).
energy=$(ffmpeg -v error -i "$music" -t 22 -ac 1 -ar 8000 -f s16le - | od -An -v -td2 -w2 |
  awk '{ e[int((NR - 1) / 8)] += $1 * $1 }
       END { for (ms = 0; ms < (NR / 8); ++ms) print e[ms] + 0 }')
if [ "$(printf '%s\n' "$energy" | wc -l)" -lt $((periods * 1333)) ]; then
  echo "FAIL: $music: cannot decode the first $((periods * 1333)) ms of the music"
  exit 1
fi

# Rise at ms m: mean energy of m .. m+2 over the mean of the 8 ms before. Report, per period,
# the phase of the largest rise.
report=$(printf '%s\n' "$energy" | awk -v periods=$periods '
  { e[NR - 1] = $1 }
  END {
    for (k = 0; k < periods; ++k) {
      best = -1; bestPhase = -1
      for (phase = 8; phase < 1330; ++phase) {
        m = 1333 * k + phase
        before = 0; for (i = 1; i <= 8; ++i) before += e[m - i]
        rise = (e[m] + e[m + 1] + e[m + 2]) / 3 - before / 8
        if (rise > best) { best = rise; bestPhase = phase }
      }
      print k, bestPhase
    }
  }')
failures=0
while read -r period phase; do
  if [ "$phase" -lt 157 ] || [ "$phase" -gt 173 ]; then
    echo "FAIL: period $period: strongest accent at phase $phase ms, the word flashes at 165"
    failures=$((failures + 1))
  fi
done <<< "$report"
echo "accent phases per period: $(cut -d' ' -f2 <<< "$report" | tr '\n' ' ')"
[ $failures -eq 0 ] || exit 1
echo "PASS"
