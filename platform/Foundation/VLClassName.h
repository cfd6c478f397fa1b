#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "Foundation/NSObject.h"

// A class's name at compile time, the text className() answers at run time
// ("VLSTRealisticAvatarReadyViewController"), for a class at namespace scope
// that is no template. Shared templates name their copy's class with it,
// constructors and destructors included, where typeid still sees the base.
namespace vl_class_name {
template <class T>
constexpr std::string_view spelled() {
  // clang: "... spelled() [T = Name]"; g++: "... spelled() [with T = Name; ...]".
  std::string_view text = __PRETTY_FUNCTION__;
  auto start = text.find("T = ") + 4;
  return text.substr(start, text.find_first_of(";]", start) - start);
}
template <class T>
struct Stored {
  static constexpr std::string_view name = spelled<T>();
  static constexpr auto text = [] {
    std::array<char, name.size() + 1> out{};
    name.copy(out.data(), name.size());
    return out;
  }();
};
}  // namespace vl_class_name

template <class T>
inline constexpr const char* VLClassName = vl_class_name::Stored<T>::text.data();

static_assert(std::string_view(VLClassName<NSObject>) == "NSObject");
