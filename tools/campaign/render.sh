#!/bin/sh
# Renders the sample campaign's creatives into assets/campaign. Needs rsvg-convert, ffmpeg and the Comfortaa font.
set -e
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
for layer in sky melon title; do rsvg-convert $layer.svg -o "$work/$layer.png"; done

# compose FILE FILTER [ffmpeg options]: the melon hopping under the title, cut to shape by FILTER.
compose() {
    file=$1 filter=$2
    shift 2
    ffmpeg -v error -y -loop 1 -i "$work/sky.png" -loop 1 -i "$work/melon.png" -loop 1 -i "$work/title.png" \
        -filter_complex "[1]rotate=0.2*sin(PI*t):c=none[melon];[0][melon]overlay=470+60*sin(PI*t/2):630-130*abs(sin(PI*t))[scene];
                         [scene][2]overlay=300:310,$filter" "$@" "../../assets/campaign/$file"
}
video="-t 10 -r 24 -c:v libx264 -crf 31 -pix_fmt yuv420p"

compose melon_icon.png crop=400:400:440:600,scale=192:192 -frames:v 1
compose melon_landscape.jpg crop=1280:720 -frames:v 1 -q:v 4
compose melon_portrait.jpg crop=720:1280 -frames:v 1 -q:v 4
compose melon_landscape.mp4 crop=1280:720,scale=768:432 $video
compose melon_portrait.mp4 crop=720:1280,scale=360:640 $video
