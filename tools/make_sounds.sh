#!/usr/bin/env bash
# Makes the game's sounds from the sound table with sox, encoded as MP3 with lame.
#   make_sounds.sh SOUNDS_TABLE OUTDIR SOX LAME
# Table lines (see assets/sounds.manifest):
#   NAME tone SECONDS SYNTH...            one sox synth call, e.g. "sine 660-990"
#   NAME notes WAVE NOTE:SECONDS ...      a tune, one note after another
# A NAME ending in .wav is kept as WAV; every other one is encoded to MP3.
set -euo pipefail

table=$1 out=$2 sox=$3 lame=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

render_tone() {  # file seconds synth...
  local file=$1 seconds=$2
  shift 2
  "$sox" -n -r 22050 -c 1 -b 16 "$file" synth "$seconds" "$@" fade q 0.005 "$seconds" 0.04 gain -n -3
}

render_notes() {  # file wave note:seconds...
  local file=$1 wave=$2
  shift 2
  local parts=() i=0
  for tone in "$@"; do
    local note=${tone%%:*} seconds=${tone##*:}
    local part="$work/note$i.wav"
    if [ "$note" = "rest" ]; then
      "$sox" -n -r 22050 -c 1 -b 16 "$part" trim 0 "$seconds"
    else
      "$sox" -n -r 22050 -c 1 -b 16 "$part" synth "$seconds" "$wave" "$note" fade q 0.01 "$seconds" 0.05
    fi
    parts+=("$part")
    i=$((i + 1))
  done
  "$sox" "${parts[@]}" "$file" gain -n -4
  rm -f "${parts[@]}"
}

count=0
while read -r name kind rest; do
  case "$name" in ''|'#'*) continue ;; esac
  # shellcheck disable=SC2086
  set -- $rest
  wav="$work/sound.wav"
  case "$kind" in
    tone) render_tone "$wav" "$@" ;;
    notes) render_notes "$wav" "$@" ;;
    *) echo "make_sounds: $name: unknown kind '$kind'" >&2; exit 1 ;;
  esac
  if [[ "$name" == *.wav ]]; then
    mv "$wav" "$out/$name"
  else
    "$lame" --quiet -b 64 "$wav" "$out/$name"
  fi
  count=$((count + 1))
done < "$table"
echo "make_sounds: $count sounds"
