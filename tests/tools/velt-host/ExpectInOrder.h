#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Each part appears in the output after the end of the one before it; a
// missing part is reported and the next is looked for from the same place.
inline void expectInOrder(const std::string& output, const std::vector<std::string>& parts) {
  std::size_t at = 0;
  for (const auto& part : parts) {
    auto found = output.find(part, at);
    EXPECT_NE(found, std::string::npos) << "missing after offset " << at << ": " << part;
    if (found != std::string::npos) at = found + part.size();
  }
}
