# The comparison of a Windows picture with the Linux one (why this
# tolerance: tests/windows/geometry_test.sh). Source this.

# Pixels of image $2 more than 10 % outside the range image $1 has within
# 1 px of them, in any channel.
outside() {
  convert \( "$2" -alpha off \( "$1" -alpha off -morphology Dilate Square:1 \) -compose Minus_Src -composite \) \
    \( "$2" -alpha off \( "$1" -alpha off -morphology Erode Square:1 \) -compose Minus_Dst -composite \) \
    -compose Lighten -composite -threshold 10% -separate -evaluate-sequence max -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of either image beyond the tolerance, or "size" when the sizes
# differ.
beyond() {
  [ "$(identify -format '%wx%h' "$1")" = "$(identify -format '%wx%h' "$2")" ] || { echo size; return 0; }
  echo $(($(outside "$1" "$2") + $(outside "$2" "$1")))
}
