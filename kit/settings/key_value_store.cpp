// Game kit: CKeyValueStore, reading the key/value text format and the lookups.
#include "kit/settings/key_value_store.h"

#include "kit/settings/data_file.h"

namespace {

constexpr uint8_t kCR = 0x0D;
constexpr uint8_t kLF = 0x0A;
constexpr uint8_t kEntryMark = '#';

bool IsBlank(uint8_t byte) { return byte == ' ' || byte == '\t' || byte == kLF || byte == kCR; }

// A run (key or value) ends at a space, TAB or LF; a CR belongs to the run.
bool EndsRun(uint8_t byte) { return byte == ' ' || byte == '\t' || byte == kLF; }

// Reads one entry line, [begin, end) without its CR LF, into `entries`.
void ReadEntryLine(const uint8_t* begin, const uint8_t* end,
                   std::map<std::string, std::string>& entries) {
  if (begin == end || *begin != kEntryMark) return;
  // For the entry, the line stops at its first NUL.
  const uint8_t* stop = begin + 1;
  while (stop != end && *stop != 0) ++stop;

  const uint8_t* at = begin + 1;
  while (at != stop && IsBlank(*at)) ++at;
  if (at == stop) return;
  const uint8_t* keyBegin = at;
  while (at != stop && !EndsRun(*at)) ++at;
  const uint8_t* keyEnd = at;

  while (at != stop && IsBlank(*at)) ++at;
  if (at == stop) return;  // a key without a value stores and removes nothing
  const uint8_t* valueBegin = at;
  while (at != stop && !EndsRun(*at)) ++at;

  entries[std::string(keyBegin, keyEnd)] = std::string(valueBegin, at);
}

}  // namespace

int CKeyValueStore::ReadSettingsFile(const std::string& fileName) {
  std::vector<uint8_t> bytes;
  const int result = CDataFile::ReadWholeFile(fileName, bytes);
  if (result != 0) return result;
  ParseSettingsText(bytes);
  return 0;
}

void CKeyValueStore::ParseSettingsText(const std::vector<uint8_t>& bytes) {
  entries_.clear();
  const uint8_t* const end = bytes.data() + bytes.size();
  const uint8_t* line = bytes.data();
  // Only CR LF ends a line; the bytes after the last CR LF are the last line.
  while (line != end) {
    const uint8_t* at = line;
    while (at != end && !(*at == kCR && at + 1 != end && at[1] == kLF)) ++at;
    ReadEntryLine(line, at, entries_);
    line = at == end ? end : at + 2;
  }
}

std::string CKeyValueStore::LookupString(const std::string& key,
                                         const std::string& defaultValue) const {
  const auto found = entries_.find(key);
  if (found == entries_.end() || found->second.empty()) return defaultValue;
  return found->second;
}

int32_t CKeyValueStore::LookupNumber(const std::string& key, int32_t defaultValue) const {
  const auto found = entries_.find(key);
  if (found == entries_.end()) return defaultValue;
  int32_t number = 0;
  return ParseSettingsNumber(found->second, number) ? number : defaultValue;
}

bool ParseSettingsNumber(const std::string& value, int32_t& result) {
  size_t at = 0;
  const bool negative = at < value.size() && value[at] == '-';
  if (negative) ++at;
  if (at == value.size() || value[at] < '0' || value[at] > '9') return false;

  // Accumulates modulo 2^64 without an overflow test; everything stays unsigned.
  uint64_t magnitude = 0;
  for (; at < value.size() && value[at] >= '0' && value[at] <= '9'; ++at) {
    magnitude = magnitude * 10u + static_cast<uint64_t>(value[at] - '0');
  }
  const uint64_t twosComplement = negative ? 0u - magnitude : magnitude;
  // The low 32 bits, read as a signed 32-bit number (two's complement conversion).
  result = static_cast<int32_t>(static_cast<uint32_t>(twosComplement));
  return true;
}
