#pragma once

// The module's C entry table, looked up by name after dlopen, as a host
// finds the module's classes at run time.
extern "C" {

struct VeltSettingEntryPoints {
  int version;
  void (*initModule)();  // +[VLSettingModule initModule]
  void (*startUp)();     // -[[VLSettingMgr shared] startUp]
  // Developer hook for the simulated host: a JSON description of a part of
  // the module's state ("tabs"). The text lives until the next call.
  const char* (*describe)(const char* what);
  void (*showWithTabID)(long tabID);  // -[[VLSettingMgr shared] showWithTabID:]
  void (*close)();                    // -[[VLSettingMgr shared] close]
};

const VeltSettingEntryPoints* VeltSettingGetEntryPoints();
}
