#pragma once

// Class-method facade: may clips be created and recorded.
class VLSTClipHelper {
 public:
  static bool isEnableVeltClipsCreateNew();
  static bool isVeltClipsRecorderAvailable();
};
