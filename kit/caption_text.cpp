// Game kit: window texts to UTF-8, through glibc's iconv for code page 932.
#include "kit/caption_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that starts at `at`, or 0 when it is malformed.
size_t Utf8SequenceLength(const std::string& bytes, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
  const uint8_t lead = byte(at);
  size_t length = 0;
  uint32_t lowestSecond = 0x80;
  uint32_t highestSecond = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) lowestSecond = 0xA0;   // no overlong forms
    if (lead == 0xED) highestSecond = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) lowestSecond = 0x90;   // no overlong forms
    if (lead == 0xF4) highestSecond = 0x8F;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (at + length > bytes.size()) return 0;
  if (byte(at + 1) < lowestSecond || byte(at + 1) > highestSecond) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

// Owns one iconv conversion descriptor.
class CIconv {
 public:
  CIconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~CIconv() {
    if (IsOpen()) iconv_close(cd_);
  }
  CIconv(const CIconv&) = delete;
  CIconv& operator=(const CIconv&) = delete;

  bool IsOpen() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Get() const { return cd_; }

 private:
  iconv_t cd_;
};

std::string DecodeCodePage932(const std::string& bytes) {
  CIconv converter("UTF-8", "CP932");
  if (!converter.IsOpen()) {
    // Without the converter, keep what is readable: ASCII as is, every other byte replaced.
    std::string text;
    for (char c : bytes) {
      text += static_cast<uint8_t>(c) < 0x80 ? std::string(1, c) : kReplacementCharacter;
    }
    return text;
  }
  std::string text;
  std::vector<char> input(bytes.begin(), bytes.end());
  char* in = input.data();
  size_t inLeft = input.size();
  std::vector<char> output(bytes.size() * 4 + 16);
  while (inLeft > 0) {
    char* out = output.data();
    size_t outLeft = output.size();
    const size_t result = iconv(converter.Get(), &in, &inLeft, &out, &outLeft);
    text.append(output.data(), output.size() - outLeft);
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // An invalid or incomplete sequence: replace its first byte and go on after it.
    text += kReplacementCharacter;
    ++in;
    --inLeft;
    iconv(converter.Get(), nullptr, nullptr, nullptr, nullptr);
  }
  return text;
}

}  // namespace

bool IsValidUtf8(const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t length = Utf8SequenceLength(bytes, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::string WindowTextToUtf8(const std::string& bytes) {
  // Every character of code page 932 takes at least as many bytes in UTF-8, so the first
  // kMaxWindowTextBytes + 2 bytes decode to more than is kept, even when the last of them is a
  // lead byte without its trail byte, whose U+FFFD then lies past the cut.
  std::string text = IsValidUtf8(bytes)
                         ? bytes.substr(0, kMaxWindowTextBytes + 1)
                         : DecodeCodePage932(bytes.substr(0, kMaxWindowTextBytes + 2));
  if (text.size() > kMaxWindowTextBytes) {
    // Back to the first byte of the character that would be cut (continuation bytes are 10xxxxxx).
    size_t end = kMaxWindowTextBytes;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
  }
  return text;
}
