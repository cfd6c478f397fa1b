#pragma once

#include "AppKit/NSPanel.h"

// The kit's profile-picture editor. Its class-wide flag says whether
// editing the picture is switched off for the signed-in account.
class VLEditAvatarPanel : public NSPanel {
 public:
  using NSPanel::NSPanel;
  static void setDisbled(bool disabled);
  static bool disbled();
  // The flag as at start (editing allowed).
  static void resetForTesting();
};
