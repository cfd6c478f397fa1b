#pragma once

// Class-method facade for the meeting option that keeps the meeting controls
// from hiding automatically. A stand-alone meeting application asks its
// conference context; the main process the settings service's scene-1 context.
class VLSTMeetingHelper {
 public:
  static bool isWebEnableAutoHideInterfaces();
  // YES (and *locked untouched) without a source; *locked starts as YES.
  static bool isCheckedNotAllowAutoHideInterfaces(bool* locked);
  static void toggleAutoHideInterfaces();
};
