#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vui {

// The engine's any-type. A typed read of a value of another type yields that
// type's zero value.
class any {
 public:
  any() = default;
  any(bool v) : value_(v) {}
  any(int v) : value_(static_cast<std::int64_t>(v)) {}
  any(std::int64_t v) : value_(v) {}
  any(double v) : value_(v) {}
  any(const char* v) : value_(std::string(v ? v : "")) {}
  any(std::string v) : value_(std::move(v)) {}

  bool boolValue() const { return holds<bool>() ? std::get<bool>(value_) : false; }
  std::int64_t intValue() const { return holds<std::int64_t>() ? std::get<std::int64_t>(value_) : 0; }
  double doubleValue() const { return holds<double>() ? std::get<double>(value_) : 0.0; }
  std::string stringValue() const { return holds<std::string>() ? std::get<std::string>(value_) : std::string(); }
  bool empty() const { return holds<std::monostate>(); }

  template <class T>
  bool holds() const {
    return std::holds_alternative<T>(value_);
  }

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string> value_;
};

}  // namespace vui
