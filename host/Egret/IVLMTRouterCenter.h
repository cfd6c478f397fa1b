#pragma once

#include <memory>

class NSAppearance;

// The meeting window's theme: the appearance it draws in.
class IVLMTThemeMgr {
 public:
  virtual ~IVLMTThemeMgr() = default;
  virtual std::shared_ptr<NSAppearance> drawingAppearance() = 0;
};

// The meeting's audio: features switched on while a page needs them.
class IVLMTAudioMgr {
 public:
  virtual ~IVLMTAudioMgr() = default;
  virtual void addAudioFeature(int feature) = 0;
  virtual void releaseAudioFeature(int feature) = 0;
};

// The meeting's own router, a singleton of the host's router while the
// meeting window runs in this process; it hands out the meeting's singletons.
class IVLMTRouterCenter {
 public:
  virtual ~IVLMTRouterCenter() = default;
  // The IVLMTThemeMgr singleton; null when the meeting has none.
  virtual std::shared_ptr<IVLMTThemeMgr> themeMgr() = 0;
  // The IVLMTAudioMgr singleton; null when the meeting has none.
  virtual std::shared_ptr<IVLMTAudioMgr> audioMgr() = 0;
};
