#pragma once

// Router protocol of the meeting-process effects manager.
class IVLVirtualEffectsMgr {
 public:
  virtual ~IVLVirtualEffectsMgr() = default;
  // Closes the stand-alone Background & Effects window when it is open.
  virtual void closeVirtualEffectsWindow() = 0;
};
