#pragma once

// The host side the encryption command files share (VeltHostEncryptCommands.cpp).

#include <cstdint>
#include <optional>
#include <string>

#include "VeltHostWords.h"
#include "testing/Keys.h"

namespace velt_host_encrypt {

// Once: velt-host's bundle check, account page, calling module and printers.
void ensureEncryptionHost();
// YES when the loaded module has the encryption entries; prints why not.
bool hasEncryptionEntries();

inline bool toNumber(const std::string& text, long& value) { return velt_host::toInt(text, value); }

// The keys an encryption list takes by name (up, down, space, tab); nullopt for another word.
inline std::optional<std::uint16_t> listKeyNamed(const std::string& word) {
  if (word != "up" && word != "down" && word != "space" && word != "tab") return std::nullopt;
  return velt_testing::keyNamed(word)->code;
}

}  // namespace velt_host_encrypt
