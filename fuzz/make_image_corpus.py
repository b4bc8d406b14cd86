#!/usr/bin/env python3
# Game kit: writes the image fuzzer's seed corpus, fuzz/corpus/image/. Small BMP files of every
# common kind ("ok_": they load), broken ones ("bad_": they must fail cleanly) and ones that bend
# the run-length rules ("odd_": loading may go either way, but never wrong). tests/kit checks each
# file against its prefix. Run from anywhere: python3 fuzz/make_image_corpus.py
import os
import struct

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "image")

# A 5 x 3 picture of palette indices, top row first; index 0 (white) at the top left.
PALETTE = [0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x000000, 0x808080]
PICTURE = [
    [0, 1, 2, 3, 0],
    [4, 5, 6, 7, 0],
    [1, 1, 0, 2, 2],
]
WIDTH, HEIGHT = 5, 3


def headers(bits, width, height, compression, palette, pixel_bytes, info_size=40, extra=b""):
    """File header, info header of `info_size` bytes (fields past 40 zero unless in `extra`),
    palette; `pixel_bytes` only sizes the header fields."""
    info = struct.pack("<IiiHHIIiiII", info_size, width, height, 1, bits, compression,
                       pixel_bytes, 2835, 2835, len(palette), 0)
    info = (info + extra).ljust(info_size, b"\0")
    pal = b"".join(struct.pack("<I", c) for c in palette)
    offset = 14 + len(info) + len(pal)
    return b"BM" + struct.pack("<IHHI", offset + pixel_bytes, 0, 0, offset) + info + pal


def row_bytes(bits, width):
    return (width * bits + 31) // 32 * 4


def rgb_rows(bits, rows, top_down=False):
    out = b""
    for row in (rows if top_down else reversed(rows)):
        line = b""
        for index in row:
            c = PALETTE[index]
            if bits == 24:
                line += struct.pack("<I", c)[:3]
            elif bits == 32:
                line += struct.pack("<I", c | 0x80000000)
            elif bits == 16:  # 5-5-5
                r, g, b = c >> 19 & 31, c >> 11 & 31, c >> 3 & 31
                line += struct.pack("<H", r << 10 | g << 5 | b)
        out += line.ljust(row_bytes(bits, len(row)), b"\0")
    return out


def indexed_rows(bits, rows):
    out = b""
    per_byte = 8 // bits
    for row in reversed(rows):
        line = bytearray(row_bytes(bits, len(row)))
        for x, index in enumerate(row):
            line[x // per_byte] |= index << ((per_byte - 1 - x % per_byte) * bits)
        out += bytes(line)
    return out


def true_colour(bits, top_down=False, **kw):
    pixels = rgb_rows(bits, PICTURE, top_down)
    return headers(bits, WIDTH, -HEIGHT if top_down else HEIGHT, 0, [], len(pixels), **kw) + pixels


def indexed(bits, palette=PALETTE, rows=PICTURE):
    pixels = indexed_rows(bits, rows)
    return headers(bits, WIDTH, len(rows), 0, palette, len(pixels)) + pixels


def rle(bits, stream, width=WIDTH, height=HEIGHT):
    return headers(bits, width, height, 1 if bits == 8 else 2, PALETTE, len(stream)) + bytes(stream)


def core_header_24():
    pixels = rgb_rows(24, PICTURE)
    info = struct.pack("<IHHHH", 12, WIDTH, HEIGHT, 1, 24)
    return b"BM" + struct.pack("<IHHI", 26 + len(pixels), 0, 0, 26) + info + pixels


def bitfields_565():
    masks = struct.pack("<III", 0xF800, 0x07E0, 0x001F)
    out = b""
    for row in reversed(PICTURE):
        line = b""
        for index in row:
            c = PALETTE[index]
            line += struct.pack("<H", (c >> 19 & 31) << 11 | (c >> 10 & 63) << 5 | (c >> 3 & 31))
        out += line.ljust(row_bytes(16, WIDTH), b"\0")
    return _with_masks(16, 3, masks, out)


def _with_masks(bits, compression, masks, pixels):
    """An image whose colour masks follow a 40-byte info header."""
    head = bytearray(headers(bits, WIDTH, HEIGHT, compression, [], len(pixels)))
    offset = len(head) + len(masks)
    struct.pack_into("<I", head, 10, offset)
    struct.pack_into("<I", head, 2, offset + len(pixels))
    return bytes(head) + masks + pixels


def v5_header_32():
    pixels = rgb_rows(32, PICTURE)
    masks = struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
    return headers(32, WIDTH, HEIGHT, 3, [], len(pixels), info_size=124, extra=masks) + pixels


def with_fields(bits, masks, pixel_of, info_size=40):
    """PICTURE through bit fields `masks` (red, green, blue[, alpha]): after a 40-byte header, or
    inside a longer one; `pixel_of` packs a colour into `bits`."""
    out = b""
    size = bits // 8
    for row in reversed(PICTURE):
        line = b"".join(pixel_of(PALETTE[i]).to_bytes(size, "little") for i in row)
        out += line.ljust(row_bytes(bits, WIDTH), b"\0")
    packed = b"".join(struct.pack("<I", m) for m in masks)
    if info_size == 40:
        return _with_masks(bits, 3, packed, out)
    return headers(bits, WIDTH, HEIGHT, 3, [], len(out), info_size=info_size, extra=packed) + out


def patched(data, offset, fmt, value):
    data = bytearray(data)
    struct.pack_into(fmt, data, offset, value)
    return bytes(data)


# RLE8 of PICTURE, bottom row first: runs, an absolute run, a delta and the end codes.
RLE8_GOOD = [2, 1, 0, 3, 0, 2, 2, 0, 0, 0,          # 1 1, absolute 0 2 2 (padded)
             1, 4, 1, 5, 1, 6, 1, 7, 1, 0, 0, 0,    # 4 5 6 7 0
             1, 0, 1, 1, 1, 2, 1, 3, 0, 2, 1, 0,    # 0 1 2 3, delta one right
             0, 1]
RLE4_GOOD = [2, 0x11, 1, 0x00, 2, 0x22, 0, 0,
             0, 4, 0x45, 0x67, 1, 0x00, 0, 0,
             0, 5, 0x01, 0x23, 0x00, 0, 0, 0, 0, 1]


def files():
    good24 = true_colour(24)
    yield "ok_24bit.bmp", good24
    yield "ok_24bit_top_down.bmp", true_colour(24, top_down=True)
    yield "ok_24bit_core_header.bmp", core_header_24()
    yield "ok_32bit.bmp", true_colour(32)
    yield "ok_32bit_v5_header.bmp", v5_header_32()
    yield "ok_16bit_555.bmp", true_colour(16)
    yield "ok_16bit_565_bitfields.bmp", bitfields_565()
    yield "ok_8bit.bmp", indexed(8)
    yield "ok_4bit.bmp", indexed(4)
    yield "ok_1bit.bmp", indexed(1, [0xFFFFFF, 0x000000], [[i & 1 for i in r] for r in PICTURE])
    yield "ok_rle8.bmp", rle(8, RLE8_GOOD)
    yield "ok_rle4.bmp", rle(4, RLE4_GOOD)
    yield "ok_2bit.bmp", indexed(2, PALETTE[:4], [[i & 3 for i in r] for r in PICTURE])
    yield "ok_8bit_332_bitfields.bmp", with_fields(
        8, [0xE0, 0x1C, 0x03], lambda c: (c >> 21 & 7) << 5 | (c >> 13 & 7) << 2 | (c >> 6 & 3))
    yield "ok_16bit_4444_alpha_field.bmp", with_fields(
        16, [0x0F00, 0x00F0, 0x000F, 0xF000],
        lambda c: 0xF000 | (c >> 20 & 15) << 8 | (c >> 12 & 15) << 4 | (c >> 4 & 15), 56)
    yield "ok_24bit_rgb_bitfields.bmp", with_fields(
        24, [0x0000FF, 0x00FF00, 0xFF0000], lambda c: (c & 0xFF) << 16 | (c & 0xFF00) | c >> 16)
    yield "ok_32bit_2101010_alpha_field.bmp", with_fields(
        32, [0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000],
        lambda c: (c >> 16 & 255) << 22 | (c >> 8 & 255) << 12 | (c & 255) << 2, 56)

    yield "bad_not_an_image.bmp", b"GIF89a this is no bitmap at all"
    yield "bad_signature_only.bmp", b"BM"
    yield "bad_header_size_7.bmp", patched(good24, 14, "<I", 7)
    yield "bad_header_size_past_end.bmp", patched(good24[:48], 14, "<I", 124)
    yield "bad_width_zero.bmp", patched(good24, 18, "<i", 0)
    yield "bad_width_negative.bmp", patched(good24, 18, "<i", -5)
    yield "bad_height_zero.bmp", patched(good24, 22, "<i", 0)
    yield "bad_height_int_min.bmp", patched(good24, 22, "<I", 0x80000000)
    yield "bad_bit_count_3.bmp", patched(good24, 28, "<H", 3)
    yield "bad_truncated_pixels.bmp", good24[:-1]
    yield "bad_pixel_offset_past_end.bmp", patched(good24, 10, "<I", 5000)
    yield "bad_30000_by_30000.bmp", patched(patched(good24[:60], 18, "<i", 30000), 22, "<i", 30000)
    yield "bad_30000_by_30000_rle8.bmp", rle(8, [0, 1], 30000, 30000)
    yield "bad_palette_index_8bit.bmp", indexed(8, PALETTE[:4])
    yield "bad_palette_index_1bit.bmp", indexed(1, [0xFFFFFF], [[i & 1 for i in r] for r in PICTURE])

    yield "odd_rle8_delta_outside.bmp", rle(8, [0, 2, 200, 200, 3, 1, 0, 1])
    yield "odd_rle8_run_past_row.bmp", rle(8, [255, 2, 255, 3, 0, 1])
    yield "odd_rle8_rows_past_top.bmp", rle(8, [5, 1, 0, 0] * 6 + [0, 1])
    yield "odd_rle8_index_beyond_palette.bmp", rle(8, [5, 200, 0, 0, 5, 9, 0, 1])
    yield "odd_rle8_absolute_past_row.bmp", rle(8, [0, 9] + list(range(9)) + [0, 0, 0, 1])
    yield "odd_rle8_absolute_cut_short.bmp", rle(8, [0, 40, 1, 2, 3])
    yield "odd_rle8_no_end.bmp", rle(8, [3, 1])
    yield "odd_rle8_empty_stream.bmp", rle(8, [])
    yield "odd_rle4_odd_absolute.bmp", rle(4, [0, 3, 0x12, 0x30, 0, 0, 0, 1])
    yield "odd_rle4_run_past_image.bmp", rle(4, [255, 0x12] * 4 + [0, 1])
    yield "odd_rle_with_24_bits.bmp", patched(rle(8, RLE8_GOOD), 28, "<H", 24)
    # A run on the top row that goes on, past the row's padding, in the row below.
    yield "odd_rle8_run_into_next_row.bmp", rle(8, [0, 0, 0, 0, 12, 3, 0, 1])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, data in files():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
