// Game kit: tests of loading images into planes: the formats read, the colour key taken from the
// top-left pixel, the header check and the failures.
#include "kit/draw/image_loader.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <random>
#include <string>

#include "kit/draw/bmp_decoder.h"
#include "kit/draw/fast_plane.h"
#include "support/bmp_writer.h"
#include "support/kit_error_capture.h"
#include "support/pixel_picture.h"
#include "support/scratch_directory.h"
#include "support/start_directory_scope.h"

namespace {

// Six colours, the top-left one white.
const Picture kPicture = {
    "wrg",
    "bym",
};
const Picture kTwoColours = {
    "wkw",
    "kkw",
};

std::vector<uint32_t> ColorsOf(const Picture& picture) {
  std::vector<uint32_t> colors;
  for (const std::string& row : picture) {
    for (char letter : row) colors.push_back(ColorOfLetter(letter));
  }
  return colors;
}

// Palette indices of `picture` over `palette`; the first entry of a colour wins.
std::vector<uint8_t> IndicesOf(const Picture& picture, const std::vector<uint32_t>& palette) {
  std::vector<uint8_t> indices;
  for (uint32_t color : ColorsOf(picture)) {
    indices.push_back(
        static_cast<uint8_t>(std::find(palette.begin(), palette.end(), color) - palette.begin()));
  }
  return indices;
}

std::vector<uint32_t> PaletteOf(const std::string& letters) {
  std::vector<uint32_t> palette;
  for (char letter : letters) palette.push_back(ColorOfLetter(letter));
  return palette;
}

Picture UpsideDown(Picture picture) {
  std::reverse(picture.begin(), picture.end());
  return picture;
}

// The picture with `letter` where the key colour (top-left) was, as a colour-keyed blit onto a
// plane of `letter` leaves it.
Picture KeyedOnto(Picture picture, char letter) {
  const char key = picture[0][0];
  for (std::string& row : picture) std::replace(row.begin(), row.end(), key, letter);
  return picture;
}

// kPicture in RLE8 over palette "wrgbym": one run per pixel, bottom row first.
std::vector<uint8_t> Rle8OfPicture() {
  return {1, 3, 1, 4, 1, 5, 0, 0,   // b y m, end of line
          1, 0, 1, 1, 1, 2, 0, 1};  // w r g, end of bitmap
}

// The same file as MakeBmp24 with the oldest (12-byte) header.
std::vector<uint8_t> CoreHeaderBmp24(int32_t width, int32_t height, const Picture& picture) {
  const std::vector<uint8_t> modern = MakeBmp24(width, height, ColorsOf(picture));
  std::vector<uint8_t> bytes(14 + 12, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  PutLe32(bytes, bmp::kPixelOffsetAt, 26);
  PutLe32(bytes, bmp::kInfoSizeAt, 12);
  PutLe16(bytes, 18, static_cast<uint16_t>(width));
  PutLe16(bytes, 20, static_cast<uint16_t>(height));
  PutLe16(bytes, 22, 1);
  PutLe16(bytes, 24, 24);
  bytes.insert(bytes.end(), modern.begin() + bmp::kPaletteAt, modern.end());
  PutLe32(bytes, bmp::kFileSizeAt, static_cast<uint32_t>(bytes.size()));
  return bytes;
}

struct FormatCase {
  const char* what;
  std::vector<uint8_t> bytes;
  Picture expected;
};

std::vector<FormatCase> FormatCases() {
  const std::vector<uint32_t> six = PaletteOf("wrgbym");
  // Entry 6 is white again: its pixels are transparent too, keyed by colour, not by index.
  const std::vector<uint32_t> sevenWithTwoWhites = PaletteOf("wrgbymw");
  std::vector<uint8_t> twoWhites = IndicesOf(kPicture, sevenWithTwoWhites);
  twoWhites[5] = 6;  // bottom-right
  Picture twoWhitesPicture = kPicture;
  twoWhitesPicture[1][2] = 'w';

  std::vector<uint8_t> topDown = MakeBmp24(3, 2, ColorsOf(UpsideDown(kPicture)));
  PutLe32(topDown, bmp::kHeightAt, static_cast<uint32_t>(-2));

  // The top byte of 32-bit pixels, whatever it holds, is not part of the colour.
  std::vector<uint32_t> withAlpha = ColorsOf(kPicture);
  withAlpha[0] |= 0x00000000;
  withAlpha[1] |= 0xFF000000;
  withAlpha[2] |= 0x80000000;
  withAlpha[3] |= 0x01000000;

  return {
      {"24 bits", MakeBmp24(3, 2, ColorsOf(kPicture)), kPicture},
      {"24 bits, top-down rows", topDown, kPicture},
      {"24 bits, oldest header", CoreHeaderBmp24(3, 2, kPicture), kPicture},
      {"32 bits with a top byte", MakeBmp32(3, 2, withAlpha), kPicture},
      {"8 bits", MakeBmpIndexed(8, 3, 2, six, IndicesOf(kPicture, six)), kPicture},
      {"8 bits, key colour twice in the palette",
       MakeBmpIndexed(8, 3, 2, sevenWithTwoWhites, twoWhites), twoWhitesPicture},
      {"4 bits", MakeBmpIndexed(4, 3, 2, six, IndicesOf(kPicture, six)), kPicture},
      {"1 bit", MakeBmpIndexed(1, 3, 2, PaletteOf("wk"), IndicesOf(kTwoColours, PaletteOf("wk"))),
       kTwoColours},
      {"RLE8", MakeBmpRle(8, 3, 2, six, Rle8OfPicture()), kPicture},
      {"RLE4",
       MakeBmpRle(4, 3, 2, six, {1, 0x30, 1, 0x40, 1, 0x50, 0, 0, 1, 0x00, 1, 0x10, 1, 0x20, 0, 1}),
       kPicture},
  };
}

TEST(ImageLoader, ReadsEachBmpKindWithTheTopLeftColourAsKey) {
  for (const FormatCase& c : FormatCases()) {
    CFastPlane plane;
    ASSERT_EQ(plane.LoadImageBytes(c.bytes.data(), c.bytes.size()), 0) << c.what;
    EXPECT_EQ(PictureOf(plane), c.expected) << c.what;
    EXPECT_EQ(plane.SurfaceOf()->GetTransparentColor(), ColorOfLetter(c.expected[0][0])) << c.what;

    CFastPlane target;
    DrawPicture(target, FilledPicture(3, 2, 'c'));
    EXPECT_EQ(target.BlitFrom(kBlitColorKey, plane.SurfaceOf(), BlitParams{}, nullptr), 0);
    EXPECT_EQ(PictureOf(target), KeyedOnto(c.expected, 'c')) << c.what << ", colour-keyed";
    EXPECT_EQ(target.BlitFrom(kBlitCopy, plane.SurfaceOf(), BlitParams{}, nullptr), 0);
    EXPECT_EQ(PictureOf(target), c.expected) << c.what << ", copied";
  }
}

std::vector<uint8_t> With32(std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
  PutLe32(bytes, offset, value);
  return bytes;
}
std::vector<uint8_t> With16(std::vector<uint8_t> bytes, size_t offset, uint16_t value) {
  PutLe16(bytes, offset, value);
  return bytes;
}
std::vector<uint8_t> CutTo(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// A file of 58 bytes, headers and one pixel, that declares `width` x `height` at 24 bits.
std::vector<uint8_t> TinyFileDeclaring(int32_t width, int32_t height, uint32_t compression = 0) {
  std::vector<uint8_t> bytes = MakeBmp24(1, 1, {0xFFFFFF});
  PutLe32(bytes, bmp::kWidthAt, static_cast<uint32_t>(width));
  PutLe32(bytes, bmp::kHeightAt, static_cast<uint32_t>(height));
  PutLe32(bytes, bmp::kCompressionAt, compression);
  return bytes;
}

struct HeaderCase {
  const char* what;
  std::vector<uint8_t> bytes;
  ImageHeaderCheck expected;
};

std::vector<HeaderCase> HeaderCases() {
  const std::vector<uint8_t> good = MakeBmp24(3, 2, ColorsOf(kPicture));  // rows of 12 bytes
  const std::vector<uint8_t> wide =
      MakeBmp24(kMaxPlaneSide, 1, std::vector<uint32_t>(kMaxPlaneSide));
  const std::string text = "just some text, no image at all";
  return {
      {"24 bits", good, ImageHeaderCheck::kAccepted},
      {"widest", wide, ImageHeaderCheck::kAccepted},
      {"top-down", With32(good, bmp::kHeightAt, static_cast<uint32_t>(-2)),
       ImageHeaderCheck::kAccepted},
      {"no pixel offset", With32(good, bmp::kPixelOffsetAt, 0), ImageHeaderCheck::kAccepted},
      {"nothing", {}, ImageHeaderCheck::kNotAnImage},
      {"text", std::vector<uint8_t>(text.begin(), text.end()), ImageHeaderCheck::kNotAnImage},
      {"signature only", {'B', 'M'}, ImageHeaderCheck::kBadHeader},
      {"file header only", CutTo(good, 14), ImageHeaderCheck::kBadHeader},
      {"info header cut", CutTo(good, 40), ImageHeaderCheck::kBadHeader},
      {"info size 0", With32(good, bmp::kInfoSizeAt, 0), ImageHeaderCheck::kBadHeader},
      {"info size 13", With32(good, bmp::kInfoSizeAt, 13), ImageHeaderCheck::kBadHeader},
      {"info size beyond the file", With32(CutTo(good, 50), bmp::kInfoSizeAt, 124),
       ImageHeaderCheck::kBadHeader},
      {"width 0", With32(good, bmp::kWidthAt, 0), ImageHeaderCheck::kBadSize},
      {"width -3", With32(good, bmp::kWidthAt, static_cast<uint32_t>(-3)),
       ImageHeaderCheck::kBadSize},
      {"height 0", With32(good, bmp::kHeightAt, 0), ImageHeaderCheck::kBadSize},
      {"width int32 min", With32(good, bmp::kWidthAt, 0x80000000u), ImageHeaderCheck::kBadSize},
      {"height int32 min", With32(good, bmp::kHeightAt, 0x80000000u), ImageHeaderCheck::kTooLarge},
      {"too wide", TinyFileDeclaring(kMaxPlaneSide + 1, 1), ImageHeaderCheck::kTooLarge},
      {"too high, top-down", TinyFileDeclaring(1, -(kMaxPlaneSide + 1)),
       ImageHeaderCheck::kTooLarge},
      {"30000 x 30000", TinyFileDeclaring(30000, 30000), ImageHeaderCheck::kTooLarge},
      {"30000 x 30000 RLE8", TinyFileDeclaring(30000, 30000, 1), ImageHeaderCheck::kTooLarge},
      {"too many pixels", TinyFileDeclaring(kMaxPlaneSide, kMaxPlaneSide),
       ImageHeaderCheck::kTooLarge},
      // Run-length encoded images may end early, so only the plane limits bound them.
      {"most pixels, RLE8",
       TinyFileDeclaring(kMaxPlaneSide, static_cast<int32_t>(kMaxPlanePixels / kMaxPlaneSide), 1),
       ImageHeaderCheck::kAccepted},
      {"bit count 0", With16(good, bmp::kBitCountAt, 0), ImageHeaderCheck::kBadHeader},
      {"bit count 3", With16(good, bmp::kBitCountAt, 3), ImageHeaderCheck::kBadHeader},
      {"bit count 64", With16(good, bmp::kBitCountAt, 64), ImageHeaderCheck::kBadHeader},
      {"one byte short", CutTo(good, good.size() - 1), ImageHeaderCheck::kTruncated},
      {"one row short", CutTo(good, good.size() - 12), ImageHeaderCheck::kTruncated},
      {"pixel offset past the end", With32(good, bmp::kPixelOffsetAt, 1000),
       ImageHeaderCheck::kTruncated},
      {"pixel offset at uint32 max", With32(good, bmp::kPixelOffsetAt, 0xFFFFFFFFu),
       ImageHeaderCheck::kTruncated},
      {"declared bigger than held", TinyFileDeclaring(100, 100), ImageHeaderCheck::kTruncated},
      {"oldest header", CoreHeaderBmp24(3, 2, kPicture), ImageHeaderCheck::kAccepted},
      {"oldest header, width 0", CoreHeaderBmp24(0, 2, {"", ""}), ImageHeaderCheck::kBadSize},
      {"oldest header, too wide", With16(CoreHeaderBmp24(3, 2, kPicture), 18, 65535),
       ImageHeaderCheck::kTooLarge},
  };
}

TEST(ImageLoader, HeaderCheckRefusesAbsurdImagesBeforeDecoding) {
  for (const HeaderCase& c : HeaderCases()) {
    EXPECT_EQ(static_cast<int>(CheckImageHeader(c.bytes.data(), c.bytes.size())),
              static_cast<int>(c.expected))
        << c.what;
    if (c.expected != ImageHeaderCheck::kAccepted) {
      CFastPlane plane;
      DrawPicture(plane, {"w"});
      EXPECT_NE(plane.LoadImageBytes(c.bytes.data(), c.bytes.size()), 0) << c.what;
      EXPECT_FALSE(plane.HasImage()) << c.what;
    }
  }
  EXPECT_EQ(CheckImageHeader(nullptr, 100), ImageHeaderCheck::kNotAnImage);
}

TEST(ImageLoader, FailedDecodingLeavesNoImage) {
  const std::vector<uint32_t> six = PaletteOf("wrgbym");
  std::vector<uint8_t> beyondPalette = IndicesOf(kPicture, six);
  beyondPalette[4] = 6;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"8-bit index beyond the palette", MakeBmpIndexed(8, 3, 2, six, beyondPalette)},
      {"1-bit index beyond a one-colour palette",
       MakeBmpIndexed(1, 3, 2, PaletteOf("w"), {0, 1, 0, 0, 0, 0})},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(CheckImageHeader(c.bytes.data(), c.bytes.size()), ImageHeaderCheck::kAccepted);
    CFastPlane plane;
    DrawPicture(plane, {"w"});
    EXPECT_NE(plane.LoadImageBytes(c.bytes.data(), c.bytes.size()), 0) << c.what;
    EXPECT_FALSE(plane.HasImage()) << c.what;
  }
}

// Run-length streams that break the rules: the decoder may read them or refuse them, but what it
// reads has the declared size and blits like any image.
TEST(ImageLoader, BrokenRunLengthStreamsLoadAtTheirSizeOrNotAtAll) {
  const std::vector<uint32_t> six = PaletteOf("wrgbym");
  const struct {
    const char* what;
    int bits;
    std::vector<uint8_t> encoded;
  } cases[] = {
      {"delta beyond the image", 8, {0, 2, 100, 100, 5, 1, 0, 1}},
      {"run beyond the row", 8, {200, 1, 0, 1}},
      {"runs beyond the last row", 8, {3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 0, 3, 1, 0, 1}},
      {"index beyond the palette", 8, {3, 200, 0, 1}},
      {"absolute run beyond the row", 8, {0, 9, 1, 2, 3, 4, 5, 1, 2, 3, 4, 0, 0, 1}},
      {"absolute run cut short", 8, {0, 20, 1, 2}},
      {"no end of bitmap", 8, {3, 1}},
      {"nothing", 8, {}},
      {"RLE4 odd absolute run", 4, {0, 3, 0x12, 0x30, 0, 0, 0, 1}},
      {"RLE4 run beyond the image", 4, {255, 0x12, 255, 0x34, 0, 1}},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes = MakeBmpRle(c.bits, 3, 2, six, c.encoded);
    CFastPlane plane;
    if (plane.LoadImageBytes(bytes.data(), bytes.size()) == 0) {
      EXPECT_EQ(plane.GetWidth(), 3) << c.what;
      EXPECT_EQ(plane.GetHeight(), 2) << c.what;
      CFastPlane target;
      DrawPicture(target, FilledPicture(4, 4, 'w'));
      EXPECT_EQ(target.BlitFrom(kBlitColorKey, plane.SurfaceOf(), BlitParams{}, nullptr), 0);
    } else {
      EXPECT_FALSE(plane.HasImage()) << c.what;
    }
  }
}

long StatusValueKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return -1;
}

// A forked child starts with its peak resident size reset to its current one, so its peak after
// the load is what the load took. The child also runs under an address-space limit, so that a
// fault here cannot take the machine's memory; the limit is far above what the faulty load
// would touch, so that the peak still shows it.
TEST(ImageLoader, TinyFileDeclaringAHugeImageFailsWithoutTakingMemory) {
  const std::vector<uint8_t> bytes = TinyFileDeclaring(30000, 30000);
  ASSERT_LT(bytes.size(), 100u);
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    const long startKb = StatusValueKb("VmRSS:");
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max =
        static_cast<rlim_t>(StatusValueKb("VmSize:")) * 1024 + (rlim_t{8} << 30);
    setrlimit(RLIMIT_AS, &limit);
    CFastPlane plane;
    const int result = plane.LoadImageBytes(bytes.data(), bytes.size());
    const long grownKb = StatusValueKb("VmHWM:") - startKb;
    const long report[2] = {result != 0 && !plane.HasImage() ? 1L : 0L, grownKb};
    ssize_t written = write(pipeEnds[1], report, sizeof report);
    _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
  }
  close(pipeEnds[1]);
  long report[2] = {0, -1};
  const ssize_t got = read(pipeEnds[0], report, sizeof report);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof report));
  EXPECT_EQ(report[0], 1) << "the load did not fail cleanly";
  EXPECT_LT(report[1], 10 * 1024) << "peak resident size grew by " << report[1] << " KB";
  RecordProperty("PeakGrowthKb", std::to_string(report[1]));
}

TEST(ImageLoader, FailedLoadDropsThePreviousImage) {
  CFastPlane plane;
  const std::vector<uint8_t> good = MakeBmp24(3, 2, ColorsOf(kPicture));
  ASSERT_EQ(plane.LoadImageBytes(good.data(), good.size()), 0);
  EXPECT_NE(plane.LoadImageBytes(good.data(), good.size() - 1), 0);
  EXPECT_FALSE(plane.HasImage());
  EXPECT_NE(plane.LoadImageBytes(nullptr, 0), 0);
  EXPECT_FALSE(plane.HasImage());
}

TEST(ImageLoader, LoadsFilesByTheirNameFromTheStartDirectory) {
  CScratchDirectory folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::vector<uint8_t> picture = MakeBmp24(3, 2, ColorsOf(kPicture));
  folder.WriteFile("Resource/picture.bmp", AsString(picture));
  folder.WriteFile("Resource/notes.bmp", "not an image");
  folder.WriteFile("Resource/cut.bmp", AsString(picture).substr(0, picture.size() - 1));
  CStartDirectoryScope start(folder.Path() + "/");
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);
  const std::string in = " in " + folder.Path() + "/: ";

  const struct {
    const char* name;
    bool loads;
    std::string error;  // the one line on the error sink; empty: none
  } cases[] = {
      {"Resource/picture.bmp", true, ""},
      {"Resource\\picture.bmp", true, ""},
      {"./Resource/picture.bmp", true, ""},
      {"", false, ""},  // names no file
      {"Resource/missing.bmp", false,
       "cannot read \"Resource/missing.bmp\"" + in + "No such file or directory"},
      {"Resource/notes.bmp", false,
       "cannot load the image \"Resource/notes.bmp\"" + in + "it is not a Windows BMP file"},
      {"Resource/cut.bmp", false,
       "cannot load the image \"Resource/cut.bmp\"" + in +
           "the file ends before the pixel rows that its header declares"},
      {"Resource", false, "cannot read \"Resource\"" + in + "it is a folder"},
  };
  for (const auto& c : cases) {
    CFastPlane plane;
    DrawPicture(plane, {"w"});
    errors.clear();
    EXPECT_EQ(plane.LoadImageFile(c.name) == 0, c.loads) << c.name;
    EXPECT_EQ(plane.HasImage(), c.loads) << c.name;
    if (c.loads) {
      EXPECT_EQ(PictureOf(plane), kPicture) << c.name;
    }
    EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{c.error})
        << c.name;
  }
}

std::vector<uint32_t> PixelsOf(const CFastPlane& plane) {
  std::vector<uint32_t> pixels;
  for (int32_t y = 0; y < plane.GetHeight(); ++y) {
    for (int32_t x = 0; x < plane.GetWidth(); ++x) {
      pixels.push_back(plane.SurfaceOf()->GetPixel(x, y));
    }
  }
  return pixels;
}

// A file is read a piece at a time (64 KiB); images larger than a piece, with rows or a
// run-length stream across the pieces' bounds, load as their bytes in memory do.
TEST(ImageLoader, FilesReadInPiecesLoadAsTheirBytesDo) {
  std::mt19937 random(7);
  std::vector<uint32_t> colours(300 * 200);
  for (uint32_t& colour : colours) colour = random() & 0xFFFFFF;
  std::vector<uint32_t> palette(256);
  for (uint32_t& colour : palette) colour = random() & 0xFFFFFF;
  std::vector<uint8_t> indices(401 * 400);
  for (uint8_t& index : indices) index = static_cast<uint8_t>(random());
  std::vector<uint8_t> topDown = MakeBmp24(300, 200, colours);
  PutLe32(topDown, bmp::kHeightAt, static_cast<uint32_t>(-200));
  // Rows of single-pixel runs, 402 bytes a row: the stream crosses a piece's end mid-row.
  std::vector<uint8_t> stream;
  for (int row = 0; row < 300; ++row) {
    for (int x = 0; x < 200; ++x) stream.insert(stream.end(), {1, static_cast<uint8_t>(random())});
    stream.insert(stream.end(), {0, 0});
  }
  stream.insert(stream.end(), {0, 1});

  const struct {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"24 bits", MakeBmp24(300, 200, colours)},
      {"24 bits, top-down", topDown},
      {"8 bits", MakeBmpIndexed(8, 401, 400, palette, indices)},
      {"RLE8", MakeBmpRle(8, 200, 300, palette, stream)},
  };
  CScratchDirectory folder;
  CStartDirectoryScope start(folder.Path() + "/");
  for (const auto& c : cases) {
    ASSERT_GT(c.bytes.size(), 64 * 1024u) << c.name << ": more than a piece";
    folder.WriteFile("image.bmp", AsString(c.bytes));
    CFastPlane fromFile;
    CFastPlane fromBytes;
    ASSERT_EQ(fromFile.LoadImageFile("image.bmp"), 0) << c.name;
    ASSERT_EQ(fromBytes.LoadImageBytes(c.bytes.data(), c.bytes.size()), 0) << c.name;
    EXPECT_EQ(PixelsOf(fromFile), PixelsOf(fromBytes)) << c.name;
    EXPECT_EQ(fromFile.SurfaceOf()->GetTransparentColor(),
              fromBytes.SurfaceOf()->GetTransparentColor())
        << c.name;

    // Cut short by a byte: refused either way.
    folder.WriteFile("image.bmp", AsString(CutTo(c.bytes, c.bytes.size() - 1)));
    EXPECT_NE(fromFile.LoadImageFile("image.bmp"), 0) << c.name << ", cut short";
    EXPECT_FALSE(fromFile.HasImage()) << c.name << ", cut short";
  }
}

// A file's bytes in memory whose read number `failing` (counted from 0) cannot be read, as when
// the file shrinks or meets an I/O error while it is decoded.
class CBytesFailingOneRead final : public IBmpBytes {
 public:
  CBytesFailingOneRead(const std::vector<uint8_t>& bytes, size_t failing)
      : bytes_(bytes), failing_(failing) {}
  uint64_t Size() const override { return bytes_.size(); }
  const uint8_t* Read(uint64_t offset, size_t) override {
    return reads_++ == failing_ ? nullptr : bytes_.data() + offset;
  }
  size_t Reads() const { return reads_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t failing_;
  size_t reads_ = 0;
};

// Whichever piece of a file cannot be read, header, palette, rows or run-length stream, the
// decoder gives no image: it never decodes bytes that it did not read.
TEST(ImageLoader, APieceThatCannotBeReadLeavesNoImage) {
  for (const FormatCase& c : FormatCases()) {
    CBytesFailingOneRead whole(c.bytes, SIZE_MAX);
    ASSERT_FALSE(DecodeBmp(whole).IsEmpty()) << c.what;
    ASSERT_GE(whole.Reads(), 2u) << c.what;
    for (size_t failing = 0; failing < whole.Reads(); ++failing) {
      CBytesFailingOneRead file(c.bytes, failing);
      EXPECT_TRUE(DecodeBmp(file).IsEmpty()) << c.what << ", read " << failing << " failing";
    }
  }
}

// A file that shrinks after it was opened: its palette is cut off, while its pixel row, which
// lies in its file header, is still there. The image is refused, and only the reader says why.
TEST(ImageLoader, AFileThatShrinksWhileItIsReadLeavesNoImage) {
  std::vector<uint8_t> bytes = MakeBmpIndexed(8, 1, 1, PaletteOf("wrgbym"), {0});
  PutLe32(bytes, bmp::kColorsUsedAt, 0);  // all 256 entries, as far as the file holds them
  PutLe32(bytes, bmp::kPixelOffsetAt, 2);  // the row is the file size field: index 0x5A
  PutLe32(bytes, bmp::kFileSizeAt, 0x5A);
  ASSERT_FALSE(DecodeImage(bytes.data(), bytes.size()).IsEmpty()) << "whole, it loads";
  CScratchDirectory folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string path = folder.WriteFile("image.bmp", AsString(bytes));
  CStartDirectoryScope start(folder.Path() + "/");
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);

  CDataFileReader file;
  ASSERT_EQ(file.Open("image.bmp"), 0);
  ASSERT_EQ(truncate(path.c_str(), 70), 0);  // after the headers, within the palette
  ImageHeaderCheck check = ImageHeaderCheck::kNotAnImage;
  EXPECT_TRUE(DecodeImageFile(file, check).IsEmpty());
  EXPECT_EQ(check, ImageHeaderCheck::kAccepted);
  EXPECT_TRUE(file.HasFailed());
  EXPECT_EQ(errors, (std::vector<std::string>{"cannot read \"image.bmp\" in " + folder.Path() +
                                              "/: it ended before all its bytes were read"}));
}

// A file far larger than any image (here a small picture followed by a hole, 512 MiB + 1 byte in
// all) is refused by its size: not one byte of it is read.
TEST(ImageLoader, AFileLargerThanAnyImageIsRefusedBeforeItIsRead) {
  CScratchDirectory folder;
  ASSERT_FALSE(folder.Path().empty());
  const std::string path =
      folder.WriteFile("huge.bmp", AsString(MakeBmp24(3, 2, ColorsOf(kPicture))));
  ASSERT_EQ(truncate(path.c_str(), static_cast<off_t>(kMaxImageFileBytes + 1)), 0);
  CStartDirectoryScope start(folder.Path());
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_ACCESS), 0);
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);

  CFastPlane plane;
  EXPECT_NE(plane.LoadImageFile("huge.bmp"), 0);
  EXPECT_FALSE(plane.HasImage());
  alignas(inotify_event) char buffer[4096];
  EXPECT_LT(read(watch, buffer, sizeof buffer), 0) << "the file was read";
  close(watch);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"huge.bmp\" in " + folder.Path() + "/: it holds 536870913 bytes"),
            std::string::npos)
      << errors[0];
}

}  // namespace
