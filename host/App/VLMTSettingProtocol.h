#pragma once

// Router protocol of the meeting window's hooks in this process; every
// method is optional.
class VLMTSettingProtocol {
 public:
  virtual ~VLMTSettingProtocol() = default;
  // Whether the main application's Settings window is visible.
  virtual void ptWindowStatusChange(bool isVisible) { (void)isVisible; }
  // YES while the immersive view keeps virtual backgrounds off.
  virtual bool isImmersiveDisableVB() { return false; }
  // YES while the own video is drawn with an alpha mask, or cut out.
  virtual bool isVideoEnableAlphaMask() { return false; }
  virtual bool isVideoCutout() { return false; }
};
