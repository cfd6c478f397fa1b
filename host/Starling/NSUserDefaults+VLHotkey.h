#pragma once

#include <memory>
#include <string>

#include "Foundation/NSUserDefaults.h"

// The suite in which the hot-key configuration keeps combinations and states.
std::shared_ptr<NSUserDefaults> hotkeyUserDefaults();

// Keys of one hot-key id in that suite.
std::string HKStateId(const std::string& identifier);
std::string HKGlobalStateId(const std::string& identifier);
std::string HKComboId(const std::string& identifier, bool global);
