#pragma once

#include <string>

namespace Bsk {

// The base library's string, used on the host's interface classes.
template <class T>
class CStringT {
 public:
  CStringT() = default;
  CStringT(const T* text) : value_(text ? text : "") {}
  CStringT(std::basic_string<T> text) : value_(std::move(text)) {}
  const T* c_str() const { return value_.c_str(); }
  // The characters in place, for callers that overwrite them.
  T* GetBuffer() { return value_.data(); }
  std::size_t GetLength() const { return value_.size(); }
  bool IsEmpty() const { return value_.empty(); }
  const std::basic_string<T>& str() const { return value_; }
  bool operator==(const CStringT&) const = default;

 private:
  std::basic_string<T> value_;
};

}  // namespace Bsk
