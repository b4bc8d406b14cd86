// Game kit: tests of window texts to UTF-8.
#include "kit/app/caption_text.h"

#include <gtest/gtest.h>

#include "kit/base/utf8_text.h"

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

// `prefix`, then `count` times "ウ" in code page 932 or in UTF-8.
std::string CodePage932Text(const std::string& prefix, size_t count) {
  std::string text = prefix + std::string(2 * count, '\x45');
  for (size_t i = prefix.size(); i < text.size(); i += 2) text[i] = '\x83';
  return text;
}
std::string Utf8Text(const std::string& prefix, size_t count) {
  std::string text = prefix;
  for (size_t i = 0; i < count; ++i) text += "\xE3\x82\xA6";
  return text;
}

TEST(CaptionTextTest, ALongTextIsCutAtACharacterBoundary) {
  const size_t most = kMaxWindowTextBytes;
  const std::string a(most, 'a');
  const struct {
    const char* what;
    std::string text;
    std::string expected;
  } cases[] = {
      {"at the limit", a, a},
      {"one byte over", a + "b", a},
      {"20 MB of ASCII", std::string(20u << 20, 'x'), std::string(most, 'x')},
      // 1024 is no multiple of 3: the character that would be cut goes whole.
      {"three-byte characters", Utf8Text("", 400), Utf8Text("", kMaxWindowTextBytes / 3)},
      {"a four-byte character across the limit", std::string(most - 2, 'a') + "\xF0\x9F\x98\x80",
       std::string(most - 2, 'a')},
      // 20 MB in code page 932: "ウ" (83 45) decodes to three bytes.
      {"code page 932", CodePage932Text("", 10 << 20), Utf8Text("", kMaxWindowTextBytes / 3)},
      // Here the last byte that is decoded is a lead byte without its trail byte.
      {"code page 932 after one ASCII byte", CodePage932Text("A", 10 << 20),
       Utf8Text("A", (kMaxWindowTextBytes - 1) / 3)},
  };
  for (const auto& c : cases) {
    const std::string cut = WindowTextToUtf8(c.text);
    EXPECT_EQ(cut.size(), c.expected.size()) << c.what;
    EXPECT_TRUE(cut == c.expected) << c.what;
    EXPECT_TRUE(IsValidUtf8(cut)) << c.what;
  }
}

}  // namespace
