// Game kit: the image loader. Decodes the bytes of an image file (Windows BMP) into pixels in
// the planes' format, after a check of the header that refuses absurd images before any pixel
// memory is taken.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kit/platform/pixel_store.h"
#include "kit/settings/data_file.h"

enum class ImageHeaderCheck {
  kAccepted,
  kNotAnImage,    // no BMP signature
  kBadHeader,     // header cut short, of an unknown size, or an unknown bit count
  kBadSize,       // width 0 or negative, height 0
  kTooLarge,      // beyond the plane limits (pixel_store.h)
  kTruncated,     // uncompressed pixel rows that the file is too short to hold
};

// Looks at the header only. An uncompressed image is accepted only when the file holds every
// pixel row it declares, so its pixels are never much larger than the file. A run-length encoded
// image (RLE8, RLE4) may end early by design and is bounded by the plane limits alone.
ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size);
// The same when `bytes` holds only the first `size` bytes of a file of `fileSize` bytes: all of
// them, or at least the first 54.
ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size, uint64_t fileSize);

// The decoded image in the planes' pixel format (bmp_decoder.h), or no pixels when the header
// check refuses it or the decoder does.
CPixelStore DecodeImage(const uint8_t* bytes, size_t size);

// The same for the file that `file` has open, which is read a piece at a time as the decoder
// needs it, never copied whole.
CPixelStore DecodeImageFile(const CDataFileReader& file);
