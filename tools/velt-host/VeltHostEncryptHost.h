#pragma once

// The host side the encryption command files share (VeltHostEncryptCommands.cpp).

#include <string>

#include "VeltHostWords.h"


namespace velt_host_encrypt {

// Once: velt-host's bundle check, account page, calling module and printers.
void ensureEncryptionHost();
// YES when the loaded module has the encryption entries; prints why not.
bool hasEncryptionEntries();

inline bool toNumber(const std::string& text, long& value) { return velt_host::toInt(text, value); }

}  // namespace velt_host_encrypt
