#!/usr/bin/env bash
# FAT disk images for DOSBox made from host folders and read back into them with
# mtools, file and directory times kept:
#   disk-images.sh mount-options KIND          imgmount's options for the kind
#   disk-images.sh pack KIND FOLDER IMAGE [PATH...]
#                                              a fresh image holding the folder's tree,
#                                              the PATHs in it ("/" between names) read-only
#   disk-images.sh unpack KIND FOLDER IMAGE    the folder made afresh from the image
# KIND is "floppy" (1.44 MB) or "hdd": a 10 MB FAT16 partition at sector 63 behind a
# master boot record, as DOSBox 0.74's imgmount takes a hard disk only partitioned
# ("-t hdd" with "-size 512,63,16,20": an unpartitioned image is refused).
set -euo pipefail
export MTOOLS_SKIP_CHECK=1
readonly hdd_cylinders=20 hdd_first_sector=63

usage() { echo "usage: $0 mount-options KIND | pack|unpack KIND FOLDER IMAGE" >&2; exit 2; }

mount_options() {
  case "$1" in
    floppy) echo "-t floppy -fs fat" ;;
    hdd) echo "-t hdd -fs fat -size 512,63,16,$hdd_cylinders" ;;
    *) usage ;;
  esac
}

# mtools' image reference: the partition's byte offset after "@@" on a hard disk.
mtools_image() {
  if [ "$1" = hdd ]; then echo "$2@@$((hdd_first_sector * 512))"; else echo "$2"; fi
}

# The master boot record: one FAT16 partition (type 6) from sector 63 to the end.
write_partitioned() {
  python3 - "$1" "$hdd_cylinders" "$hdd_first_sector" <<'PYTHON'
import struct, sys
path, cylinders, first = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
sectors = cylinders * 16 * 63
record = bytearray(512)
record[446:462] = struct.pack("<B3sB3sII", 0, b"\x01\x01\x00", 6, b"\x0f\x3f\x13", first, sectors - first)
record[510:512] = b"\x55\xaa"
with open(path, "wb") as image:
    image.write(record)
    image.truncate(sectors * 512)
PYTHON
}

make_image() {
  rm -f "$2"
  case "$1" in
    floppy) mkfs.vfat -C "$2" 1440 >/dev/null ;;
    hdd)
      write_partitioned "$2"
      local kib=$(((hdd_cylinders * 16 * 63 - hdd_first_sector) / 2))
      mkfs.vfat -F 16 --offset "$hdd_first_sector" "$2" "$kib" >/dev/null ;;
    *) usage ;;
  esac
}

pack() {
  local image path
  make_image "$1" "$3"
  image=$(mtools_image "$1" "$3")
  mkdir -p "$2"
  [ -z "$(ls -A "$2")" ] || mcopy -s -m -Q -i "$image" "$2"/* ::/
  for path in "${@:4}"; do mattrib -i "$image" +r "::/$path"; done
}

unpack() {
  local image
  image=$(mtools_image "$1" "$3")
  rm -rf "$2"
  mkdir -p "$2"
  # An empty root lists nothing to copy.
  if mdir -b -i "$image" ::/ 2>/dev/null | grep -q .; then
    mcopy -s -m -n -Q -i "$image" '::/*' "$2"/
  fi
}

[ $# -ge 2 ] || usage
case "$1" in
  mount-options) mount_options "$2" ;;
  pack) [ $# -ge 4 ] || usage; pack "${@:2}" ;;
  unpack) [ $# -eq 4 ] || usage; unpack "$2" "$3" "$4" ;;
  *) usage ;;
esac
