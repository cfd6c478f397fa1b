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

// What the main process's effects window tells its owner: the meeting's
// protocol, under the main name.
class VLSTVirtualEffectsWindowDelegate : public virtual VLVirtualEffectsWindowDelegate {};
