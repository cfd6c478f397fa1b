#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>

namespace vui {

// The engine's any-type. A typed read of a value of another type yields that
// type's zero value. Whole numbers are held as int64, texts as std::string;
// records (SearchResultItem, Bsk::CStringT<char>) as themselves.
class any {
 public:
  any() = default;
  any(bool v) : value_(v) {}
  any(int v) : value_(static_cast<std::int64_t>(v)) {}
  any(std::int64_t v) : value_(v) {}
  any(double v) : value_(v) {}
  any(const char* v) : value_(std::string(v ? v : "")) {}
  any(std::string v) : value_(std::move(v)) {}
  template <class T>
    requires(!std::is_arithmetic_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string> &&
             !std::is_same_v<T, any>)
  any(T v) : value_(std::move(v)) {}

  template <class T>
  T get() const {
    const T* held = std::any_cast<T>(&value_);
    return held ? *held : T{};
  }
  template <class T>
  bool holds() const {
    return std::any_cast<T>(&value_) != nullptr;
  }
  bool boolValue() const { return get<bool>(); }
  std::int64_t intValue() const { return get<std::int64_t>(); }
  double doubleValue() const { return get<double>(); }
  std::string stringValue() const { return get<std::string>(); }
  bool empty() const { return !value_.has_value(); }

 private:
  std::any value_;
};

}  // namespace vui
