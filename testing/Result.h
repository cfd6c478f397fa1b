#pragma once

// What a test API's act or read came to: its value, or a refusal that says
// why, as a user would be told ("no Settings window on screen"). Header-only
// and standard library only: velt-host, which does not link the library,
// reads it from the hooks' answers.

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace velt_testing {

namespace result_detail {
// Reading the value of a refusal is the caller's fault, not a state to go on from.
[[noreturn]] inline void valueOfRefusal(const std::string& why) {
  std::fprintf(stderr, "velt_testing::Result: the value of a refusal was read (%s)\n", why.c_str());
  std::abort();
}
}  // namespace result_detail

template <class T = void>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // done
  static Result refused(std::string why) { return Result(std::move(why), 0); }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const T& value() const {
    if (!value_) result_detail::valueOfRefusal(refusal_);
    return *value_;
  }
  T& value() {
    if (!value_) result_detail::valueOfRefusal(refusal_);
    return *value_;
  }
  const std::string& refusal() const { return refusal_; }

 private:
  Result(std::string why, int) : refusal_(std::move(why)) {}
  std::optional<T> value_;
  std::string refusal_;
};

template <>
class Result<void> {
 public:
  static Result done() { return Result(); }
  static Result refused(std::string why) {
    Result r;
    r.refused_ = true;
    r.refusal_ = std::move(why);
    return r;
  }

  bool ok() const { return !refused_; }
  explicit operator bool() const { return ok(); }
  const std::string& refusal() const { return refusal_; }

 private:
  Result() = default;
  bool refused_ = false;
  std::string refusal_;
};

}  // namespace velt_testing
