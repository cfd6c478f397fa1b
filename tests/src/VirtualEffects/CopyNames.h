#pragma once

#include <string>
#include <type_traits>

// Names a typed test's two copies "Main" and "Meeting" in test names.
template <class MainCopy>
struct CopyNames {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MainCopy> ? "Main" : "Meeting";
  }
};
