// Game kit: tests of CDataFile, name resolution against the start directory and whole reads.
#include "kit/settings/data_file.h"

#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/kit_error_capture.h"
#include "support/scratch_directory.h"
#include "support/start_directory_scope.h"

namespace {

// One row of the name-resolution table: the folder to start from, the name as a caller gives it,
// and the path it must become. Both folder and names are plain byte strings, so rows can hold
// Shift-JIS or broken UTF-8 bytes.
struct PathCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold just
  // ASCII letters, digits and underscores, as GoogleTest demands.
  const char* name;
  std::string startDirectory;
  std::string fileName;
  std::string expected;
};

// GoogleTest finds this overload by argument type. Without it a failing row would be printed as a
// dump of the struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class ResolvePathTest : public testing::TestWithParam<PathCase> {};

// The scope has to stand before ResolvePath is called, because relative names are resolved against
// the start directory in force at that moment.
TEST_P(ResolvePathTest, GivesThePath) {
  CStartDirectoryScope scope(GetParam().startDirectory);
  EXPECT_EQ(CDataFile::ResolvePath(GetParam().fileName), GetParam().expected);
}

// Leading "./", "../" and separators are used up one by one: "./.././/a" from /home/u/game drops
// "./", goes up to /home/u, then drops "./" and "/", leaving /home/u/a. After the first real
// component ".." is kept as written. A colon anywhere or two leading backslashes make the name
// stand alone, without the start directory. In ShiftJisHighLead, E0 5C and FC 5C are each one
// character, so just the last backslash turns into a slash. When adding rows, remember that a \x
// escape swallows every hex digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Names, ResolvePathTest,
    testing::Values(
        PathCase{"Relative", "/home/u/game", "Resource/config.ini", "/home/u/game/Resource/config.ini"},
        PathCase{"StartWithSlash", "/home/u/game/", "Resource/config.ini",
                 "/home/u/game/Resource/config.ini"},
        PathCase{"Dot", "/home/u/game", "./a", "/home/u/game/a"},
        PathCase{"DotBackslash", "/home/u/game", ".\\a", "/home/u/game/a"},
        PathCase{"DotDot", "/home/u/game", "../a", "/home/u/a"},
        PathCase{"DotDotTwice", "/home/u/game", "..\\../a", "/home/a"},
        PathCase{"DotDotAtRoot", "/", "../a", "/a"},
        PathCase{"DotDotPastRoot", "/home", "../../../a", "/a"},
        PathCase{"MixedLeadingParts", "/home/u/game", "./.././/a", "/home/u/a"},
        PathCase{"LeadingBackslash", "/home/u/game", "\\a", "/home/u/game/a"},
        PathCase{"LeadingSlashStaysRelative", "/home/u/game", "/etc/a", "/home/u/game/etc/a"},
        PathCase{"BackslashInside", "/home/u/game", "a\\b", "/home/u/game/a/b"},
        PathCase{"DotDotInsideIsKept", "/home/u/game", "a/../b", "/home/u/game/a/../b"},
        PathCase{"DotsWithoutSeparator", "/home/u/game", "..a", "/home/u/game/..a"},
        PathCase{"Colon", "/home/u/game", "C:\\data\\a.ini", "C:/data/a.ini"},
        PathCase{"ColonLater", "/home/u/game", "../x:y", "../x:y"},
        PathCase{"TwoBackslashes", "/home/u/game", "\\\\server\\x", "//server/x"},
        // 0x95 0x5C is one Shift-JIS character; its trail byte is no separator.
        PathCase{"ShiftJisTrailBackslash", "/home/u/game", "\x95\x5C\\a.bmp",
                 "/home/u/game/\x95\x5C/a.bmp"},
        PathCase{"ShiftJisHighLead", "/home/u/game", "x\xE0\x5C\xFC\x5C\\y",
                 "/home/u/game/x\xE0\x5C\xFC\x5C/y"},
        // 0xA0 to 0xDF are single-byte characters: a backslash after them is a separator.
        PathCase{"HalfWidthKatakana", "/home/u/game", "\xB1\\a", "/home/u/game/\xB1/a"},
        PathCase{"LeadByteAtEnd", "/home/u/game", "a\x81", "/home/u/game/a\x81"},
        PathCase{"Empty", "/home/u/game", "", "/home/u/game/"},
        // A name that is valid UTF-8 is read as UTF-8: every backslash is a separator, also after
        // a character with bytes in the Shift-JIS lead range (像 is E5 83 8F).
        PathCase{"Utf8BackslashAfterLeadRangeByte", "/home/u/game", "Resource\\画像\\Cat.bmp",
                 "/home/u/game/Resource/画像/Cat.bmp"},
        PathCase{"Utf8StandingAlone", "/home/u/game", "\\\\server\\画像\\x", "//server/画像/x"},
        // The start directory is the folder as the system names it: "../" removes its last
        // component at '/', whatever bytes its names hold, and a backslash in it is no separator.
        PathCase{"DotDotFromUtf8Directory", "/home/u/a像/run", "../x.bmp", "/home/u/a像/x.bmp"},
        PathCase{"DotDotFromHiragana", "/home/u/あ", "../x.bmp", "/home/u/x.bmp"},
        PathCase{"DotDotFromShiftJisBytes", "/home/u/\x95\x5C", "../x.bmp", "/home/u/x.bmp"},
        PathCase{"BackslashInStartDirectory", "/tmp/bs\\dir", "Resource\\config.ini",
                 "/tmp/bs\\dir/Resource/config.ini"},
        PathCase{"DotDotOverBackslashDirectory", "/tmp/bs\\dir", "..\\a", "/tmp/a"},
        PathCase{"StartDirectoryEndingInBackslash", "/tmp/foo\\", "a", "/tmp/foo\\/a"},
        // One byte that is no UTF-8 makes the whole name Shift-JIS (画 in Shift-JIS is 89 E6).
        PathCase{"ShiftJisName", "/home/u/game", "Resource\\\x89\xE6\\a.bmp",
                 "/home/u/game/Resource/\x89\xE6/a.bmp"}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// One start directory is given without the final slash and one with it. Both must come back with
// exactly one, since file names are appended directly.
TEST(StartDirectoryTest, EndsInOneSeparator) {
  CStartDirectoryScope scope("/tmp/x");
  EXPECT_EQ(GetStartDirectory(), "/tmp/x/");
  SetStartDirectoryForTesting("/tmp/y/");
  EXPECT_EQ(GetStartDirectory(), "/tmp/y/");
}

// The scope first sets "/unused", so the final comparison fails if recording changes nothing.
TEST(StartDirectoryTest, RecordingTakesTheCurrentDirectoryOnce) {
  CScratchDirectory scratch;
  CStartDirectoryScope scope("/unused");
  // With a null buffer and size 0, glibc allocates the result itself, which is why it is freed
  // below.
  char* saved = getcwd(nullptr, 0);
  ASSERT_NE(saved, nullptr);
  ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
  RecordStartDirectory();
  // The current directory belongs to the whole process, so it is put back for later tests and
  // before the scratch directory goes. It also provides the later change that must not alter the
  // recorded folder.
  ASSERT_EQ(chdir(saved), 0);
  free(saved);
  // A later change of the current directory has no effect.
  EXPECT_EQ(GetStartDirectory(), scratch.Path() + "/");
}

class ReadWholeFileTest : public testing::Test {
 protected:
  // Must be declared before startDirectory_, whose initialiser uses its path. Destruction runs the
  // other way round, so the scope ends while the directory object still exists.
  CScratchDirectory scratch_;
  CStartDirectoryScope startDirectory_{scratch_.Path()};
};

TEST_F(ReadWholeFileTest, ReadsEveryByte) {
  // The explicit length 6 keeps the bytes after the embedded zero: a, 0, b, CR, LF, FF. CR LF and
  // FF would reveal any text conversion.
  const std::string content("a\0b\r\n\xFF", 6);
  scratch_.WriteFile("Resource/data.bin", content);
  scratch_.WriteFile("empty.bin", "");
  std::vector<uint8_t> bytes;
  ASSERT_EQ(CDataFile::ReadWholeFile("./Resource\\data.bin", bytes), 0);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);

  // Stale bytes are put in first, so reading an empty file must clear the vector and not merely
  // append nothing.
  bytes.assign(3, 'x');
  ASSERT_EQ(CDataFile::ReadWholeFile("empty.bin", bytes), 0);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(ReadWholeFileTest, FailsWithNothingReadForWhatIsNoReadablePlainFile) {
  scratch_.WriteFile("Resource/locked.bin", "secret");
  ASSERT_EQ(chmod((scratch_.Path() + "/Resource/locked.bin").c_str(), 0), 0);
  // Root may read a file of mode 0, so the "Permission denied" row cannot hold then and is skipped
  // in the loop.
  const bool rootReadsAnyway = geteuid() == 0;
  ASSERT_EQ(mkfifo((scratch_.Path() + "/pipe").c_str(), 0600), 0);
  // The middle of each message for a name looked up in the start directory. The "C:" row does
  // without it, because that name stands alone and has no folder to report.
  const std::string in = " in " + scratch_.Path() + "/: ";

  // Each failure writes one line: the name as it is looked for, the folder, and why.
  const struct {
    // The name as the caller gives it. The message shows it after resolution: ".\Resource/" is
    // reported as "Resource/", with the leading part gone and backslashes turned into slashes.
    const char* name;
    std::string error;
  } cases[] = {
      {"missing.bin", "cannot read \"missing.bin\"" + in + "No such file or directory"},
      {"Resource", "cannot read \"Resource\"" + in + "it is a folder"},
      {".\\Resource/", "cannot read \"Resource/\"" + in + "it is a folder"},
      {"pipe", "cannot read \"pipe\"" + in + "it is not a plain file"},
      {"Resource\\locked.bin", "cannot read \"Resource/locked.bin\"" + in + "Permission denied"},
      {"C:\\x.bin", "cannot read \"C:/x.bin\": No such file or directory"},
  };
  for (const auto& c : cases) {
    // The conversion to std::string makes this compare text; two const char pointers would be
    // compared by address.
    if (rootReadsAnyway && std::string(c.name) == "Resource\\locked.bin") continue;
    std::vector<std::string> errors;
    // Made anew for each row and declared after the vector it fills, so it is gone before that
    // vector is.
    CKitErrorCapture capture(errors);
    std::vector<uint8_t> bytes(3, 'x');
    EXPECT_NE(CDataFile::ReadWholeFile(c.name, bytes), 0) << c.name;
    EXPECT_TRUE(bytes.empty()) << c.name;
    // Comparing the whole list also catches a second, unwanted line.
    EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.name;
  }
}

TEST_F(ReadWholeFileTest, AFileLargerThanTheLimitIsRefusedBeforeItIsRead) {
  const std::string path = scratch_.WriteFile("ten.bin", "0123456789");
  // IN_NONBLOCK matters: with no event waiting, read returns -1 at once, which is what the "not
  // read" check below expects. A blocking descriptor would hang there.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // IN_ACCESS reports reads of the content. Opening the file or asking for its size raises no such
  // event.
  ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_ACCESS), 0);
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);

  std::vector<uint8_t> bytes(3, 'x');
  // Ten bytes against a limit of 9, one byte too many.
  EXPECT_NE(CDataFile::ReadWholeFile("ten.bin", bytes, 9), 0);
  EXPECT_TRUE(bytes.empty());
  alignas(inotify_event) char buffer[4096];
  EXPECT_LT(read(watch, buffer, sizeof buffer), 0) << "the file was read";
  EXPECT_EQ(errors, std::vector<std::string>{"cannot read \"ten.bin\" in " + scratch_.Path() +
                                             "/: it holds 10 bytes, more than the 9 that any "
                                             "file of its kind can need"});

  EXPECT_EQ(CDataFile::ReadWholeFile("ten.bin", bytes, 10), 0) << "the limit itself is read";
  EXPECT_EQ(bytes.size(), 10u);
  // Proves that the watch does report reads. Without this, the silence checked above would show
  // nothing.
  EXPECT_GT(read(watch, buffer, sizeof buffer), 0);
  close(watch);
  EXPECT_EQ(errors.size(), 1u) << "a successful read says nothing";
}

// Opening a FIFO for reading normally waits for a writer, and none exists here. A regression would
// therefore show as a test that hangs, not as a failed expectation.
TEST_F(ReadWholeFileTest, NeverBlocksOnAPipe) {
  const std::string fifo = scratch_.Path() + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::vector<uint8_t> bytes;
  EXPECT_NE(CDataFile::ReadWholeFile("pipe", bytes), 0);
}

TEST_F(ReadWholeFileTest, OpensForReadingOnly) {
  // inotify tells a close after writing access from a close after reading only, even for root.
  const std::string path = scratch_.WriteFile("keep.ini", "#a 1\r\n");
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  // Added after WriteFile has finished, so the writing done by the test itself raises no event
  // here.
  ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE | IN_MODIFY), 0);

  std::vector<uint8_t> bytes;
  ASSERT_EQ(CDataFile::ReadWholeFile("keep.ini", bytes), 0);

  // The kernel fills this with inotify_event records that are read in place, hence the alignment.
  alignas(inotify_event) char buffer[4096];
  const ssize_t got = read(watch, buffer, sizeof buffer);
  close(watch);
  ASSERT_GT(got, 0);
  uint32_t seen = 0;
  // Records vary in size: a fixed header, then len bytes of name. Stepping by both reaches the
  // next one, and the masks are collected so that the order of events does not matter.
  for (ssize_t at = 0; at < got;) {
    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
    seen |= event->mask;
    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  EXPECT_NE(seen & IN_CLOSE_NOWRITE, 0u);
  EXPECT_EQ(seen & (IN_CLOSE_WRITE | IN_MODIFY), 0u);
}

// Offset 16 with length 0 lies just at the end and is allowed; offset 17 is refused even for
// length 0. The last two rows would wrap round if offset and length were simply added, for example
// the largest uint64_t plus 1 giving 0, and so seem to fit.
TEST_F(ReadWholeFileTest, AReaderReadsPiecesAnywhereInsideTheFileAndNothingBeyond) {
  const std::string content = "0123456789abcdef";
  const std::string path = scratch_.WriteFile("Resource/pieces.bin", content);
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);
  CDataFileReader file;
  ASSERT_EQ(file.Open("Resource\\pieces.bin"), 0);
  EXPECT_EQ(file.Size(), content.size());
  const struct {
    uint64_t offset;
    size_t length;
    const char* expected;  // nullptr: refused
  } cases[] = {
      {0, 16, "0123456789abcdef"}, {10, 6, "abcdef"}, {15, 1, "f"},  {16, 0, ""},
      {15, 2, nullptr},            {17, 0, nullptr},  {0, 17, nullptr},
      {~uint64_t{0}, 1, nullptr},  {1, ~size_t{0}, nullptr},
  };
  for (const auto& c : cases) {
    uint8_t piece[32] = {};  // a refused read writes nothing, whatever its length
    const bool read = file.ReadAt(c.offset, piece, c.length);
    EXPECT_EQ(read, c.expected != nullptr) << c.offset << "+" << c.length;
    if (read) {
      EXPECT_EQ(std::string(reinterpret_cast<const char*>(piece), c.length), c.expected)
          << c.offset << "+" << c.length;
    }
  }
  EXPECT_TRUE(errors.empty()) << "asking for more than the file holds is no failure of the file";
  EXPECT_FALSE(file.HasFailed());

  // A file that got shorter since it was opened: what is gone cannot be read, which is said once.
  ASSERT_EQ(truncate(path.c_str(), 8), 0);
  uint8_t byte[4];
  // Bytes 4 to 7 still exist after the cut to 8, so this read succeeds.
  EXPECT_TRUE(file.ReadAt(4, byte, 4));
  // Bytes 6 to 9 lie within the 16 the file had when opened, so this is a failure of the file and
  // not an excessive request. The next read fails as well but adds no second line.
  EXPECT_FALSE(file.ReadAt(6, byte, 4));
  EXPECT_FALSE(file.ReadAt(12, byte, 4));
  EXPECT_TRUE(file.HasFailed());
  EXPECT_EQ(errors, std::vector<std::string>{"cannot read \"Resource/pieces.bin\" in " +
                                             scratch_.Path() +
                                             "/: it ended before all its bytes were read"});
}

TEST_F(ReadWholeFileTest, AReaderOpensOnlyPlainFilesWithinTheirLimitAndSaysWhyNot) {
  scratch_.WriteFile("Resource/data.bin", "xyz");
  ASSERT_EQ(mkfifo((scratch_.Path() + "/pipe").c_str(), 0600), 0);
  std::vector<std::string> errors;
  CKitErrorCapture capture(errors);
  const std::string in = " in " + scratch_.Path() + "/: ";
  const struct {
    const char* name;
    uint64_t maxBytes;
    std::string error;
  } cases[] = {
      {"missing.bin", UINT64_MAX, "cannot read \"missing.bin\"" + in + "No such file or directory"},
      {"Resource", UINT64_MAX, "cannot read \"Resource\"" + in + "it is a folder"},
      {"pipe", UINT64_MAX, "cannot read \"pipe\"" + in + "it is not a plain file"},
      {"Resource/data.bin", 2,
       "cannot read \"Resource/data.bin\"" + in +
           "it holds 3 bytes, more than the 2 that any file of its kind can need"},
  };
  for (const auto& c : cases) {
    // One capture serves all rows, so the lines of the previous row are removed first.
    errors.clear();
    CDataFileReader file;
    EXPECT_NE(file.Open(c.name, c.maxBytes), 0) << c.name;
    EXPECT_EQ(errors, std::vector<std::string>{c.error}) << c.name;
    uint8_t byte;
    // A reader whose Open failed must stay usable: it refuses reads and reports size 0.
    EXPECT_FALSE(file.ReadAt(0, &byte, 1)) << c.name;
    EXPECT_EQ(file.Size(), 0u) << c.name;
  }
  CDataFileReader file;
  ASSERT_EQ(file.Open("Resource/data.bin", 3), 0) << "a file of just the limit";
  // The failing second open must not leave the first file readable through the same reader.
  EXPECT_NE(file.Open("missing.bin"), 0);
  EXPECT_EQ(file.Size(), 0u) << "a second open lets the first file go";
}

}  // namespace
