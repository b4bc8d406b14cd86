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

// No image file larger than this is read or decoded: twice the pixels of the largest plane at 32
// bits (512 MiB), room enough for any header, palette and trailing data that a real file holds.
constexpr uint64_t kMaxImageFileBytes = uint64_t{2} * kMaxPlanePixels * 4;

// Looks at the header only, and at the file's size, which must be at most kMaxImageFileBytes. An
// uncompressed image is accepted only when the file holds every pixel row it declares, so its
// pixels are never much larger than the file. A run-length encoded image (RLE8, RLE4) may end
// early by design and is bounded by the plane limits alone.
ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size);
// The same when `bytes` holds only the first `size` bytes of a file of `fileSize` bytes: all of
// them, or at least the first 54.
ImageHeaderCheck CheckImageHeader(const uint8_t* bytes, size_t size, uint64_t fileSize);

// What a refusal means, as a phrase for a message ("it is not a Windows BMP file").
const char* DescribeImageHeaderCheck(ImageHeaderCheck check);

// The decoded image in the planes' pixel format (bmp_decoder.h), or no pixels when the header
// check refuses it or the decoder does.
CPixelStore DecodeImage(const uint8_t* bytes, size_t size);

// The same for the file that `file` has open, which is read a piece at a time as the decoder
// needs it, never copied whole; `check` tells what the header check made of it (kAccepted when
// the decoder refused it, or a piece could not be read, which the reader has said).
CPixelStore DecodeImageFile(CDataFileReader& file, ImageHeaderCheck& check);
