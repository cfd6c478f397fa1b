#pragma once

class VLVirtualEffectsWindowBase;

// Told when the stand-alone window closes.
class VLVirtualEffectsWindowDelegate {
 public:
  virtual ~VLVirtualEffectsWindowDelegate() = default;
  virtual void virtualEffectsWindowDidClose(VLVirtualEffectsWindowBase& window) = 0;
  // A delegate may not implement it (the window asks first).
  virtual bool respondsToVirtualEffectsWindowDidClose() const { return true; }
};
