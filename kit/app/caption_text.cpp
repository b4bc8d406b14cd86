// Game kit: window texts to UTF-8, through glibc's iconv for code page 932.
#include "kit/app/caption_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "kit/base/utf8_text.h"

namespace {

constexpr char kReplacementCharacter[] = "\xEF\xBF\xBD";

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
