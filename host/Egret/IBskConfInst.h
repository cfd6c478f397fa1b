#pragma once

#include <cstdint>

// The conference instance of the meeting in this process.
class IBskConfInst {
 public:
  virtual ~IBskConfInst() = default;
  virtual void SetNeedSmartRecognitionPopup(std::int32_t kind, bool popup) = 0;
};
