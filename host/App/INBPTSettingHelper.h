#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The main application's setting helper.
class INBPTSettingHelper {
 public:
  virtual ~INBPTSettingHelper() = default;
  virtual bool IsEnableMaskInfo() = 0;
  // The host's masked form of a UTF-8 text.
  virtual Bsk::CStringT<char> MaskSensitiveInfo(const char* utf8Text) = 0;
  // Minutes of inactivity before the user's status turns idle.
  virtual std::int32_t GetGoIdleInMinutes() = 0;
};
