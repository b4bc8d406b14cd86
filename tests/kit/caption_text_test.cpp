// Game kit: tests of window texts to UTF-8.
#include "kit/app/caption_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionTextTest, Utf8PassesUnchanged) {
  for (const std::string text : {"", "Mekuri", "\xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3",  // ウィン
                                 "\xF0\x9F\x98\x80"}) {                                   // U+1F600
    EXPECT_TRUE(IsValidUtf8(text));
    EXPECT_EQ(text, WindowTextToUtf8(text));
  }
}

TEST(CaptionTextTest, MalformedUtf8IsRecognised) {
  for (const std::string text : {"\xC0\xAF", "\xE0\x80\xAF",  // overlong
                                 "\xED\xA0\x80",              // a surrogate
                                 "\xF4\x90\x80\x80",          // past U+10FFFF
                                 "\xE3\x82", "\x80", "\xFF"}) {
    EXPECT_FALSE(IsValidUtf8(text)) << text.size();
  }
}

TEST(CaptionTextTest, CodePage932IsDecoded) {
  // "ウィンドウ" and a mix with ASCII and a half-width katakana (0xB1, ｱ).
  EXPECT_EQ("\xE3\x82\xA6\xE3\x82\xA3\xE3\x83\xB3\xE3\x83\x89\xE3\x82\xA6",
            WindowTextToUtf8("\x83\x45\x83\x42\x83\x93\x83\x68\x83\x45"));
  EXPECT_EQ("A\xEF\xBD\xB1" "B", WindowTextToUtf8("A\xB1" "B"));
}

TEST(CaptionTextTest, BytesThatStartNoCharacterBecomeReplacementCharacters) {
  // 0x83 needs a second byte; at the end it has none. 0xA0 is unassigned in code page 932.
  EXPECT_EQ("A\xEF\xBF\xBD", WindowTextToUtf8("A\x83"));
  const std::string decoded = WindowTextToUtf8("\x83\x45\xA0Z");
  EXPECT_TRUE(IsValidUtf8(decoded));
  EXPECT_EQ(0u, decoded.find("\xE3\x82\xA6"));
  EXPECT_EQ('Z', decoded.back());
}

}  // namespace
