// Game kit: CKeyValueStore, the settings store over the kit's key/value text format.
//
// Lines end only in CR LF; a line whose first byte is '#' is an entry: blanks, a key, blanks, a
// value (runs end at space, TAB or LF; NUL ends the line). A successful read replaces every key
// with the entries of the file; a failed read changes nothing.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CKeyValueStore {
 public:
  // Reads a settings file through CDataFile. 0 on success, nonzero on failure.
  int ReadSettingsFile(const std::string& fileName);

  // Replaces every key with the entries of `bytes`, a whole file's content.
  void ParseSettingsText(const std::vector<uint8_t>& bytes);

  // The value, or `defaultValue` when the key is missing or its value empty.
  std::string LookupString(const std::string& key, const std::string& defaultValue) const;

  // The value read as an integer (optional '-', digits, wrapping modulo 2^64, low 32 bits), or
  // `defaultValue` when the key is missing or its value does not begin with a number.
  int32_t LookupNumber(const std::string& key, int32_t defaultValue) const;

  size_t Size() const { return entries_.size(); }

 private:
  std::map<std::string, std::string> entries_;
};

// The integer reading of one value, as LookupNumber does it; false when it is no number.
bool ParseSettingsNumber(const std::string& value, int32_t& result);
