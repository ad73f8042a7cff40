// The layer's exceptions: picture and file errors that the application reports in a message box.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

// Base of every error the layer raises. An exception that escapes an event handler is caught by
// the application, shown in a message box, and play goes on (the handler stops where it struck).
class ELayerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A picture that is missing or cannot be decoded; Path() names its file when one was read.
class EPictureError : public ELayerError {
 public:
  explicit EPictureError(const std::string& what, std::string path = {}) : ELayerError(what), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A typed file that cannot be opened, read, written or closed.
class EInOutError : public ELayerError {
 public:
  using ELayerError::ELayerError;
};
