#pragma once

#include <memory>

#include "App/IVLMTRouterCenter.h"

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
