// Game kit, SDL backend: SDL's own BMP decoder, as the kit read images before it decoded them
// itself (kit/draw/bmp_decoder.h). Kept as the reference that the tests and the image fuzzer
// compare the kit's decoder with; no part of the program. Includes no SDL header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "kit/platform/pixel_store.h"

// The pixels that SDL decodes from the bytes of a BMP file, converted to the planes' format with
// the top byte cleared; no pixels when SDL refuses them. Only for bytes that the image loader's
// header check accepts: SDL itself takes whatever memory a header asks for.
CPixelStore DecodeBmpWithSdl(const uint8_t* bytes, size_t size);

// How `decoded`, the kit's pixels of `bytes` (no pixels: refused), differs from what SDL makes of
// them; the empty string when they agree: both refuse, or the same size and every pixel the same.
// One difference is meant: SDL reads a run-length stream of a true-colour image into its colour
// rows byte by byte, where the kit refuses the image. Only for bytes that the header check
// accepts.
std::string DifferenceFromSdl(const uint8_t* bytes, size_t size, const CPixelStore& decoded);
