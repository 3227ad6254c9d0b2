#!/bin/sh
# The four sound effects, each made with sox from synthesised tones and noise.
# Usage: tools/sounds.sh OUT_DIR
set -eu
out=${1:-assets/audio}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
R="-r 44100"
# -R: repeatable noise, and a fixed Ogg serial number, so a rebuild gives the same files
sox() { command sox -R "$@"; }

enc() { # wav -> ogg, mono, normalised to the given peak in dBFS
    sox "$1" -b 16 "$tmp/n.wav" gain -n "$3"
    oggenc -Q -s 1 -q 3 -o "$out/$2.ogg" "$tmp/n.wav"
}

# sfx_button: a soft, short wooden click: a damped 1.6 kHz tick over a dull body.
sox -n $R -c 1 "$tmp/c1.wav" synth 0.045 sine 1600 fade q 0.001 0.045 0.04
sox -n $R -c 1 "$tmp/c2.wav" synth 0.045 pinknoise fade q 0.0005 0.045 0.043 lowpass 3000 gain -10
sox -n $R -c 1 "$tmp/c3.wav" synth 0.06 sine 420 fade q 0.001 0.06 0.055 gain -6
sox -m "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/c3.wav" "$tmp/click.wav" pad 0 0.02
enc "$tmp/click.wav" sfx_button -6

# sfx_whistle: a child's breathy whistle carried on the wind, three notes the way the grounds
# keeper tells it, like someone calling a dog home: a rising note, a falling one, and a third
# that stops dead in the middle. A little flutter, breath noise in the same band, and a gust
# under it all.
sox -n $R -c 1 "$tmp/w1.wav" synth 0.5 sine 1980+2210 tremolo 6.5 25 fade q 0.06 0.5 0.12 gain -3
sox -n $R -c 1 "$tmp/w2.wav" synth 0.8 sine 1760-1540 tremolo 5.5 30 fade q 0.05 0.8 0.3 gain -3
sox -n $R -c 1 "$tmp/w3.wav" synth 0.7 sine 1980+2180 tremolo 6.5 25 fade q 0.06 0.32 0.015 gain -3
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/tone.wav" pad 0.45 1.0
sox -n $R -c 1 "$tmp/breath.wav" synth 3.0 whitenoise sinc 1600-2600 gain -24 \
    fade q 0.5 3.0 1.2
sox -n $R -c 1 "$tmp/gust.wav" synth 3.0 pinknoise sinc 200-900 tremolo 0.45 70 gain -14 \
    fade q 0.9 3.0 1.3
sox -m "$tmp/tone.wav" "$tmp/breath.wav" "$tmp/gust.wav" "$tmp/whistle.wav" pad 0 0.6 reverb 40 50 80
enc "$tmp/whistle.wav" sfx_whistle -1

# sfx_thud: three knocks on a wooden bedroom door: low damped thumps with a knuckle tap.
sox -n $R -c 1 "$tmp/k1.wav" synth 0.16 sine 105-70 fade q 0.002 0.16 0.14
sox -n $R -c 1 "$tmp/k2.wav" synth 0.05 brownnoise lowpass 1400 fade q 0.001 0.05 0.045 gain -4
sox -n $R -c 1 "$tmp/k3.wav" synth 0.09 sine 240 fade q 0.001 0.09 0.085 gain -10
sox -m "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/k3.wav" "$tmp/knock.wav" pad 0 0.12
sox "$tmp/knock.wav" "$tmp/knock.wav" "$tmp/knock.wav" "$tmp/knocks.wav" pad 0.02 0.4 reverb 20 50 30
enc "$tmp/knocks.wav" sfx_thud -2

# sfx_sirens: two rescue sirens wailing far off: slow up-and-down sweeps, detuned against
# each other, dulled by distance and echoing off the mountain, fading in and out.
sox -n $R -c 1 "$tmp/s1.wav" synth 1.6 sine 620+1050 synth 1.6 sine mix 1240+2100 gain -8
sox -n $R -c 1 "$tmp/s2.wav" synth 1.6 sine 1050-620 synth 1.6 sine mix 2100-1240 gain -8
# the sweeps are joined with short crossfades so no phase jump clicks at the turns
sox "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/siren_a.wav" \
    splice -q 1.6,0.03 3.2,0.03 4.8,0.03
sox -n $R -c 1 "$tmp/s3.wav" synth 1.5 sine 700+1150 synth 1.5 sine mix 1400+2300 gain -8
sox -n $R -c 1 "$tmp/s4.wav" synth 1.5 sine 1150-700 synth 1.5 sine mix 2300-1400 gain -8
sox "$tmp/s3.wav" "$tmp/s4.wav" "$tmp/s3.wav" "$tmp/s4.wav" "$tmp/siren_b.wav" \
    splice -q 1.5,0.03 3.0,0.03 4.5,0.03 fade q 0.3 pad 0.8
sox -n $R -c 1 "$tmp/wind.wav" synth 6.2 brownnoise lowpass 500 tremolo 0.3 50 gain -22
sox -m -v 1 "$tmp/siren_a.wav" -v 0.7 "$tmp/siren_b.wav" -v 1 "$tmp/wind.wav" "$tmp/sirens_mix.wav" trim 0 6.2
sox "$tmp/sirens_mix.wav" "$tmp/sirens.wav" fade q 1.5 6.2 2.0 pad 0 1.0 lowpass 1800 \
    echo 0.8 0.7 420 0.25 reverb 60 50 100
enc "$tmp/sirens.wav" sfx_sirens -3
