// Game kit: fuzzing of the settings reader. Each input is written to a scratch file, read through
// ReadSettingsFile, and the store is checked against a second, independently written reading of
// the format: the same keys with the same values, each looked up as a string and as a number.
// The input is also resolved as a file name.
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "kit/settings/data_file.h"
#include "kit/settings/key_value_store.h"

namespace {

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "settings fuzzer: %s\n", what);
    abort();
  }
}

// Made once and never destroyed, so the exit handler that removes it can still read its name.
const std::string& ScratchDirectory() {
  static const std::string* directory = [] {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                          "/mekuri-settings-fuzz-XXXXXX";
    Check(mkdtemp(&pattern[0]) != nullptr, "no scratch directory");
    return new std::string(pattern);
  }();
  return *directory;
}

void RemoveScratchDirectory() {
  std::remove((ScratchDirectory() + "/input.ini").c_str());
  std::remove(ScratchDirectory().c_str());
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool EndsRun(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The format read once more, line by line through std::string searches.
std::map<std::string, std::string> ReferenceEntries(const std::string& text) {
  std::map<std::string, std::string> entries;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    begin = end + 2;
    if (line.empty() || line[0] != '#') continue;
    line = line.substr(1, line.find('\0') == std::string::npos ? std::string::npos
                                                               : line.find('\0') - 1);
    size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    size_t keyEnd = at;
    while (keyEnd < line.size() && !EndsRun(line[keyEnd])) ++keyEnd;
    size_t valueBegin = keyEnd;
    while (valueBegin < line.size() && IsBlank(line[valueBegin])) ++valueBegin;
    size_t valueEnd = valueBegin;
    while (valueEnd < line.size() && !EndsRun(line[valueEnd])) ++valueEnd;
    if (valueBegin == valueEnd) continue;
    entries[line.substr(at, keyEnd - at)] = line.substr(valueBegin, valueEnd - valueBegin);
  }
  return entries;
}

// Only the low 32 bits matter, and they do not depend on wrapping at 2^64: accumulate in 32 bits.
bool ReferenceNumber(const std::string& value, int32_t& result) {
  const bool negative = !value.empty() && value[0] == '-';
  size_t at = negative ? 1 : 0;
  if (at >= value.size() || value[at] < '0' || value[at] > '9') return false;
  uint32_t low = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    low = low * 10u + static_cast<uint32_t>(value[at] - '0');
  }
  if (negative) low = ~low + 1u;
  std::memcpy(&result, &low, sizeof result);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  ScratchDirectory();
  std::atexit(RemoveScratchDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  SetStartDirectoryForTesting(ScratchDirectory());
  {
    std::ofstream out(ScratchDirectory() + "/input.ini", std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }

  CKeyValueStore store;
  store.ParseSettingsText(std::vector<uint8_t>{'#', 'o', 'l', 'd', ' ', '1'});
  Check(store.ReadSettingsFile("input.ini") == 0, "the scratch file could not be read");

  const std::map<std::string, std::string> expected = ReferenceEntries(text);
  Check(store.Size() == expected.size(), "number of entries differs");
  for (const auto& [key, value] : expected) {
    Check(!key.empty() && !value.empty() && key[0] != '\r' && value[0] != '\r',
          "empty run or run beginning with CR");
    Check(store.LookupString(key, std::string()) == value, "value differs");
    int32_t number = 0;
    const bool isNumber = ReferenceNumber(value, number);
    Check(store.LookupNumber(key, -5) == (isNumber ? number : -5), "number differs");
    int32_t parsed = 0;
    Check(ParseSettingsNumber(value, parsed) == isNumber, "number test differs");
  }

  // The input as a file name: resolving it must not fault, and consuming leading parts only ever
  // shortens what is appended to the start directory.
  const std::string path = CDataFile::ResolvePath(text);
  Check(path.size() <= GetStartDirectory().size() + text.size(), "path longer than possible");
  return 0;
}
