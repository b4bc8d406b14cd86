// Game kit: the exceptions that misuse of kit objects raises. The system catches none of them.
#pragma once

#include <stdexcept>
#include <string>

class CKitException : public std::runtime_error {
 public:
  explicit CKitException(const std::string& text) : std::runtime_error(text) {}
};

// Access through an empty reference.
class CNullPointerException : public CKitException {
 public:
  CNullPointerException() : CKitException("CNullPointerException") {}
  explicit CNullPointerException(const std::string& text) : CKitException(text) {}
};

// A kit call with arguments it cannot take.
class CSyntaxException : public CKitException {
 public:
  explicit CSyntaxException(const std::string& text) : CKitException(text) {}
};

// A kit object used where it cannot work (for example a plane without a plane factory).
class CRuntimeException : public CKitException {
 public:
  explicit CRuntimeException(const std::string& text) : CKitException(text) {}
};
