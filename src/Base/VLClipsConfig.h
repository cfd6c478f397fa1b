#pragma once

// Class-method facade: clips in meetings and the clips page's web kernel.
class VLClipsConfig {
 public:
  static bool allowClipsInMeeting();
  static bool isClipsCEFWebKernelEnabled();
};
