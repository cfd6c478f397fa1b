#pragma once

#include <string>

#include "Foundation/NSError.h"
#include "Starling/VLHotkeyCombo.h"

// Error codes of the validator's answers.
enum VLHotkeyValidatorError : long {
  VLHotkeyValidatorErrorNoKey = 1,         // modifiers without a key
  VLHotkeyValidatorErrorSystem = 2,        // reserved by the system
  VLHotkeyValidatorErrorLocalHotkey = 3,   // another id's local combination
  VLHotkeyValidatorErrorGlobalHotkey = 4,  // another id's switched-on global combination
};

inline constexpr const char* VLHotkeyValidatorErrorDomain = "VLHotkeyValidatorErrorDomain";

// Tells whether a combination is free for an id: NO, with an error, when it
// has no key, the system reserves it or another id of the client has it.
// The null combination is always free.
class VLHotkeyValidator {
 public:
  static VLHotkeyValidator& sharedValidator();
  bool isAvailableHotkeyCombo(const VLHotkeyCombo& combo, const std::string& identifier, bool global,
                              NSErrorPtr* error) const;
};
