#!/usr/bin/env bash
# The title words flash from phase 165 to 665 of every 1333 ms period; the music's accents
# must land there. Decodes the opening of the data pack's track (or the MP3 given as the
# second argument) and checks, in all 16 periods of the opening, that the downbeat starts
# within 3 ms of phase 165 (the first millisecond, from phase 100 on, whose energy jumps
# twentyfold over the 10 ms before it) and that the loudest millisecond lies in the flash.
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

# Per period: its number, the onset phase (-1: none) and the phase of the loudest millisecond.
report=$(printf '%s\n' "$energy" | awk -v periods=$periods '
  { e[NR - 1] = $1 }
  END {
    for (k = 0; k < periods; ++k) {
      peak = 0; peakPhase = -1
      for (phase = 0; phase < 1333; ++phase)
        if (e[1333 * k + phase] > peak) { peak = e[1333 * k + phase]; peakPhase = phase }
      onset = -1
      for (phase = 100; phase < 400 && onset < 0; ++phase) {
        m = 1333 * k + phase
        before = 0; for (i = 1; i <= 10; ++i) before += e[m - i]
        if (e[m] > 20 * before / 10 && e[m] > 0.05 * peak) onset = phase
      }
      print k, onset, peakPhase
    }
  }')
failures=0
while read -r period onset loudest; do
  if [ "$onset" -lt 162 ] || [ "$onset" -gt 168 ]; then
    echo "FAIL: period $period: the downbeat starts at phase $onset ms, the word at 165"
    failures=$((failures + 1))
  fi
  if [ "$loudest" -lt 165 ] || [ "$loudest" -gt 665 ]; then
    echo "FAIL: period $period: loudest at phase $loudest ms, outside the flash (165..665)"
    failures=$((failures + 1))
  fi
done <<< "$report"
echo "downbeat onset / loudest phase per period: $(awk '{printf "%s/%s ", $2, $3}' <<< "$report")"
[ $failures -eq 0 ] || exit 1
echo "PASS"
