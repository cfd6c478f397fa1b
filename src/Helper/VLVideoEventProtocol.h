/*
 * Gives each event an empty default body, so an implementer overrides just the ones it handles and
 * a caller can raise any of them unconditionally.
 */
#pragma once

// Camera and preview events; every method is optional.
class VLVideoEventProtocol {
 public:
  virtual ~VLVideoEventProtocol() = default;
  virtual void onCameraStatusChanged(long status) { (void)status; }
  virtual void onCameraSelectedChanged() {}
  virtual void onChangeMirror() {}
  virtual void startPreview() {}
  virtual void stopPreview() {}
  virtual void updatePreview() {}
  virtual void onVirtualBackgroundSettingStatusChanged() {}
};
