#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace vui {

// The engine's any-type. A typed read of a value of another type yields that
// type's zero value. Whole numbers are held as int64, texts as std::string;
// records (SearchResultItem, Bsk::CStringT<char>) as themselves. Two anys are
// equal when both are empty or hold the same type with equal values.
class any {
 public:
  any() = default;
  any(bool v) : value_(v), equals_(&equalValues<bool>) {}
  any(int v) : value_(static_cast<std::int64_t>(v)), equals_(&equalValues<std::int64_t>) {}
  any(std::int64_t v) : value_(v), equals_(&equalValues<std::int64_t>) {}
  any(double v) : value_(v), equals_(&equalValues<double>) {}
  any(const char* v) : value_(std::string(v ? v : "")), equals_(&equalValues<std::string>) {}
  any(std::string v) : value_(std::move(v)), equals_(&equalValues<std::string>) {}
  template <class T>
  requires(!std::is_arithmetic_v<T> && !std::is_pointer_v<T> && !std::is_same_v<T, std::string> &&
           !std::is_same_v<T, any>) any(T v)
      : value_(std::move(v)), equals_(&equalValues<T>) {}

  friend bool operator==(const any& a, const any& b) {
    if (a.empty() || b.empty()) return a.empty() == b.empty();
    return a.value_.type() == b.value_.type() && a.equals_(a.value_, b.value_);
  }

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
  template <class T>
  static bool equalValues(const std::any& a, const std::any& b) {
    if constexpr (std::equality_comparable<T>)
      return *std::any_cast<T>(&a) == *std::any_cast<T>(&b);
    else
      return false;  // a record without equality equals nothing
  }

  std::any value_;
  bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

}  // namespace vui
