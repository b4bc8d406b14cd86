// Game kit: the error sink.
#include "kit/base/error_sink.h"

#include <cstdio>
#include <mutex>

namespace {

// Sends failure texts to a replaceable sink, with one mutex guarding both its use and its
// replacement.
std::mutex& SinkLock() {
  static std::mutex lock;
  return lock;
}

std::function<void(const std::string&)>& Sink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

}  // namespace

void WriteKitError(const std::string& text) {
  // Held while the sink runs, so a sink must not call WriteKitError or replace itself: the mutex
  // is not recursive.
  std::lock_guard<std::mutex> hold(SinkLock());
  if (Sink()) {
    Sink()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

void SetKitErrorSinkForTesting(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> hold(SinkLock());
  Sink() = std::move(sink);
}
