#pragma once

#include <cstdint>

// The conference instance of the meeting in this process.
class IBskConfInst {
 public:
  virtual ~IBskConfInst() = default;
  virtual void SetNeedSmartRecognitionPopup(std::int32_t kind, bool popup) = 0;
  // 1 while the user's own video is in an app's immersive mode.
  virtual int IsMySelfInVappImmersiveMode() = 0;
};
