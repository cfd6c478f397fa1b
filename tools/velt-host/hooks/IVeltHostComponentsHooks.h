#pragma once

// The language packs, the Inter font and the ringtone bundle updater.

#include <cstdint>
#include <string>
#include <vector>

#include "VeltHostHooks.h"

struct VeltHostLanguagePack {
  std::string code;
  std::string resource;
  std::int64_t downloadState = 0;
  int stage = 0;
  bool installed = false;
  std::string bundlePath;
  std::string version;
};

// Every supported code, the system's, and each pack the manager keeps.
struct VeltHostLanguages {
  std::vector<std::string> supported;
  std::string system;
  std::vector<VeltHostLanguagePack> packs;
};

// The updater's state and what the panel's model lists.
struct VeltHostRingtones {
  bool networkConnect = false;
  std::string checkRequestID;
  std::string downloadUrl;
  bool downloading = false;
  std::string resourcePath;
  std::vector<std::string> ringtones;
};

class IVeltHostComponentsHooks : public VeltHostHookArea {
 public:
  virtual VeltHostLanguages languages() = 0;
  // The pack's resource name; empty for a code no pack has.
  virtual std::string resourceName(const std::string& code) = 0;
  virtual bool interFontEnabled() = 0;
  virtual bool ensureInterFont() = 0;
  virtual VeltHostRingtones ringtones() = 0;
  // What the Notifications & Sounds page does each time it builds its panel.
  virtual VeltHostRingtones checkRingtones() = 0;
};
