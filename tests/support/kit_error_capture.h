// Test support: collects the lines that the kit writes to its error sink while the object lives.
// When it goes it resets the sink, so that the kit writes to stderr again; a sink set before it
// is not put back.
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
