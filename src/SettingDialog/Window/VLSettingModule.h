#pragma once

// The host's first call into the module.
class VLSettingModule {
 public:
  // Starts the policy observer; calling it again changes nothing.
  static void initModule();
};
