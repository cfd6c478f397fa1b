#pragma once

// How a test over both copies of a class names them: "Main" for the main
// process's, "Meeting" for the meeting process's.

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

// Names a typed test's two copies in test names.
template <class MainCopy>
struct CopyNames {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, MainCopy> ? "Main" : "Meeting";
  }
};

// Names the copies of a test whose parameter is true for the main process.
inline std::string copyParamName(const ::testing::TestParamInfo<bool>& info) { return info.param ? "Main" : "Meeting"; }
