// Test support: collects the lines that the kit writes to its error sink while the object lives,
// and restores stderr after it.
#pragma once

#include <string>
#include <vector>

#include "kit/base/error_sink.h"

class CKitErrorCapture {
 public:
  explicit CKitErrorCapture(std::vector<std::string>& lines) {
    SetKitErrorSinkForTesting([&lines](const std::string& text) { lines.push_back(text); });
  }
  ~CKitErrorCapture() { SetKitErrorSinkForTesting(nullptr); }
  CKitErrorCapture(const CKitErrorCapture&) = delete;
  CKitErrorCapture& operator=(const CKitErrorCapture&) = delete;
};
