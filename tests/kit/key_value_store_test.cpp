// Game kit: tests of CKeyValueStore, its text format, integer reading and file reads.
#include "kit/settings/key_value_store.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"
#include "support/start_directory_scope.h"

namespace {

using Entries = std::map<std::string, std::string>;

// Copies the text byte for byte, so a NUL in the middle or a byte above 0x7F reaches the parser
// unchanged.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Every key of `expected` is stored with its value, and nothing else is.
void ExpectHolds(const CKeyValueStore& store, const Entries& expected) {
  // The size check catches leftovers: if only "c" is expected but an old "a" is still stored, the
  // lookup below passes and 2 against 1 fails here.
  EXPECT_EQ(store.Size(), expected.size());
  for (const auto& [key, value] : expected) {
    // The fallback text tells an absent key from a stored value, and a mismatch does not stop the
    // loop.
    EXPECT_EQ(store.LookupString(key, "<missing>"), value) << "key " << key;
  }
}

struct FormatCase {
  const char* name;
  std::string text;
  Entries expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

class SettingsFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(SettingsFormat, StoresExactlyTheseEntries) {
  CKeyValueStore store;
  store.ParseSettingsText(Bytes(GetParam().text));
  ExpectHolds(store, GetParam().expected);
}

using namespace std::string_literals;  // "\0" inside the texts needs the s suffix

// Only CR LF ends a line. In "#a 1\r#b 2\r\n" the value therefore runs on to the next blank,
// giving "1\r#b", and the "2" is ignored. Without the s suffix, "\0#a 1\r\n#b 2" would become an
// empty string at its first NUL. The lambda puts the case name into the test name, so names must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsFormat,
    testing::Values(
        FormatCase{"CrLfLines", "#a 1\r\n#b 2\r\n", {{"a", "1"}, {"b", "2"}}},
        FormatCase{"LastLineWithoutLineEnd", "#a 1\r\n#b 2", {{"a", "1"}, {"b", "2"}}},
        FormatCase{"ZeroBytes", "", {}},
        FormatCase{"EmptyLinesAndComments", "\r\n// #x 9\r\n\r\n#a 1\r\n\r\n", {{"a", "1"}}},
        // LF alone ends no line: the whole file is one line, and LF ends a run like a blank.
        FormatCase{"LfOnlyIsOneLine", "#a 1\n#b 2\n#c 3\n", {{"a", "1"}}},
        FormatCase{"LfOnlyKeyThenValueAcrossLf", "#a\n1\n#b 2\n", {{"a", "1"}}},
        FormatCase{"LfOnlyNotStartingWithHash", "// note\n#a 1\n", {}},
        // A lone CR stays in the line and in the run it touches.
        FormatCase{"LoneCrJoinsLines", "#a 1\r#b 2\r\n", {{"a", "1\r#b"}}},
        FormatCase{"CrCrLfKeepsCrInValue", "#a 12\r\r\n#b x\r\n", {{"a", "12\r"}, {"b", "x"}}},
        FormatCase{"CrAtEndOfFile", "#a 1\r", {{"a", "1\r"}}},
        FormatCase{"CrBeforeKeyIsSkipped", "#\r a 1\r\n", {{"a", "1"}}},
        // Blanks count only after the '#'.
        FormatCase{"BlanksAfterHash", "#  \t a \t 1\r\n", {{"a", "1"}}},
        FormatCase{"BlankBeforeHashIgnoresLine", " #a 1\r\n\t#b 2\r\n#c 3\r\n", {{"c", "3"}}},
        FormatCase{"ByteOrderMarkLosesFirstEntry", "\xEF\xBB\xBF#a 1\r\n#b 2\r\n", {{"b", "2"}}},
        FormatCase{"ValueStopsAtBlank", "#AppName two words\r\n#t x\ty\r\n",
                   {{"AppName", "two"}, {"t", "x"}}},
        FormatCase{"HashAloneOrBlanksOnly", "#\r\n#   \t\r\n", {}},
        // A key without a value neither stores nor removes anything.
        FormatCase{"KeyWithoutValue", "#a 1\r\n#a\r\n#a   \r\n#b\r\n", {{"a", "1"}}},
        FormatCase{"LastEntryWins", "#a 1\r\n#b 2\r\n#a 3\r\n", {{"a", "3"}, {"b", "2"}}},
        FormatCase{"KeysAreCaseSensitive", "#Key 1\r\n#key 2\r\n#KEY 3\r\n",
                   {{"Key", "1"}, {"key", "2"}, {"KEY", "3"}}},
        // A NUL ends the line for the entry, but not the line itself.
        FormatCase{"NulEndsEntry", "#a 1\0junk\r\n#b 2\r\n"s, {{"a", "1"}, {"b", "2"}}},
        FormatCase{"NulBeforeValue", "#a\0 1\r\n#b 2\r\n"s, {{"b", "2"}}},
        FormatCase{"NulInsideKey", "#ke\0y 1\r\n"s, {}},
        FormatCase{"NulOnlyLine", "\0#a 1\r\n#b 2"s, {{"b", "2"}}},
        FormatCase{"ShiftJisPassesUnchanged", "#AppName \x83\x65\x83\x58\x83\x67\r\n",
                   {{"AppName", "\x83\x65\x83\x58\x83\x67"}}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(SettingsFormatTest, ParsingReplacesEveryEarlierKey) {
  CKeyValueStore store;
  store.ParseSettingsText(Bytes("#a 1\r\n#b 2\r\n"));
  store.ParseSettingsText(Bytes("#c 3\r\n"));
  ExpectHolds(store, {{"c", "3"}});
  // A text without entries still clears the store: "c" must be gone although no new key takes its
  // place.
  store.ParseSettingsText(Bytes("// nothing\r\n"));
  ExpectHolds(store, {});
}

struct NumberCase {
  const char* value;
  bool isNumber;
  int32_t expected;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << '"' << c.value << '"'; }

class SettingsNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(SettingsNumber, ReadsAsTheFormatSays) {
  // No case expects 12345, so returning true without writing the result would fail the comparison
  // below.
  int32_t result = 12345;
  EXPECT_EQ(ParseSettingsNumber(GetParam().value, result), GetParam().isNumber);
  if (GetParam().isNumber) {
    EXPECT_EQ(result, GetParam().expected);
  }

  // Through the store: no number gives the default.
  CKeyValueStore store;
  // None of the values holds a blank, so each is stored whole: "12abc" stays one value and reads
  // as 12, and "60\r" keeps its CR in front of the line end. No case expects -77, so that number
  // can only be the default.
  store.ParseSettingsText(Bytes(std::string("#n ") + GetParam().value + "\r\n"));
  EXPECT_EQ(store.LookupNumber("n", -77), GetParam().isNumber ? GetParam().expected : -77);
}

// An optional minus and then digits are read up to the first other character, so "0x10" is 0 and
// "-12-3" is -12; without a digit there is no number. 4294967297 is 2^32 + 1 and gives 1. The row
// of nines is a power of ten less 1; 2^32 divides that power, so the negated value also gives 1.
// The lowest value is spelt as a subtraction because 2147483648 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsNumber,
    testing::Values(NumberCase{"0", true, 0}, NumberCase{"640", true, 640},
                    NumberCase{"007", true, 7}, NumberCase{"-1", true, -1},
                    NumberCase{"-0", true, 0}, NumberCase{"12abc", true, 12},
                    NumberCase{"-12-3", true, -12}, NumberCase{"60\r", true, 60},
                    NumberCase{"0x10", true, 0}, NumberCase{"1.5", true, 1},
                    NumberCase{"+5", false, 0}, NumberCase{"-", false, 0},
                    NumberCase{"--1", false, 0}, NumberCase{"-x", false, 0},
                    NumberCase{"abc", false, 0}, NumberCase{"\xEF\xBC\x95", false, 0},
                    // The low 32 bits, read as signed.
                    NumberCase{"2147483647", true, 2147483647},
                    NumberCase{"2147483648", true, -2147483647 - 1},
                    NumberCase{"-2147483648", true, -2147483647 - 1},
                    NumberCase{"-2147483649", true, 2147483647},
                    NumberCase{"4294967295", true, -1}, NumberCase{"4294967297", true, 1},
                    NumberCase{"-4294967296", true, 0},
                    // Past 2^64 the accumulation wraps; the low 32 bits are unaffected by it.
                    NumberCase{"18446744073709551617", true, 1},
                    NumberCase{"1234567890123456789012345678901234567890", true, -834729262},
                    NumberCase{"-99999999999999999999999999999999999999999", true, 1}));

TEST(SettingsLookupTest, MissingKeysAndEmptyValuesGiveTheDefault) {
  CKeyValueStore store;
  EXPECT_EQ(store.LookupString("a", "dflt"), "dflt");
  EXPECT_EQ(store.LookupNumber("a", 42), 42);
  store.ParseSettingsText(Bytes("#a 5\r\n"));
  // Keys must match in full: "A" differs in case and "a " has an extra blank, so both miss.
  EXPECT_EQ(store.LookupString("A", "dflt"), "dflt");
  EXPECT_EQ(store.LookupNumber("a ", 42), 42);
  EXPECT_EQ(store.LookupNumber("a", 42), 5);
}

class SettingsFileTest : public testing::Test {
 protected:
  // Member order matters: the scope below is built from scratch_.Path(), so scratch_ must be
  // constructed first, and it is destroyed only after the scope has ended.
  CScratchDirectory scratch_;
  CStartDirectoryScope startDirectory_{scratch_.Path()};
};

TEST_F(SettingsFileTest, SuccessfulReadReplacesKeysAndFailedReadKeepsThem) {
  scratch_.WriteFile("Resource/first.ini", "#a 1\r\n#b 2\r\n");
  scratch_.WriteFile("Resource/second.ini", "#c 3\r\n");
  scratch_.WriteFile("Resource/empty.ini", "");

  CKeyValueStore store;
  // 0 means success. It is asserted because the checks after the failed reads need these two keys
  // loaded.
  ASSERT_EQ(store.ReadSettingsFile("Resource/first.ini"), 0);
  ExpectHolds(store, {{"a", "1"}, {"b", "2"}});

  EXPECT_NE(store.ReadSettingsFile("Resource/missing.ini"), 0);
  EXPECT_NE(store.ReadSettingsFile("Resource"), 0);  // a directory is no file
  ExpectHolds(store, {{"a", "1"}, {"b", "2"}});

  // A backslash works as a separator too: this opens the file written as Resource/second.ini.
  ASSERT_EQ(store.ReadSettingsFile("Resource\\second.ini"), 0);
  ExpectHolds(store, {{"c", "3"}});

  // An empty file is a successful read of no entries, so it clears the store, unlike the failed
  // reads above.
  ASSERT_EQ(store.ReadSettingsFile("Resource/empty.ini"), 0);
  ExpectHolds(store, {});
}

}  // namespace
