#pragma once

#include <string>
#include <vector>

#include "Plover/CStringT.h"

// The chat base's conversions between base-library strings and native ones.
inline std::string VL_CString2NSString(const Bsk::CStringT<char>& text) { return text.str(); }

inline std::vector<Bsk::CStringT<char>> VL_NSArray2CStringVector(const std::vector<std::string>& array) {
  std::vector<Bsk::CStringT<char>> out;
  out.reserve(array.size());
  for (const auto& s : array) out.emplace_back(s);
  return out;
}
