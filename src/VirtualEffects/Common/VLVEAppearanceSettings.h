#pragma once

#include <string>

// The camera appearance as a process keeps it: states (1 on), levels and
// the named video models. A read with a locked flag sets it when the
// setting is locked; the caller clears it first.
class VLVEAppearanceSettings {
 public:
  virtual ~VLVEAppearanceSettings() = default;
  virtual void enableTouchUp(bool enable) = 0;
  virtual int touchUpState(bool* locked) = 0;
  virtual void enablePoseCorrection(bool enable) = 0;
  virtual int poseCorrectionState(bool* locked) = 0;
  virtual int poseCorrectionLevel(bool* locked) = 0;
  // 1 when the level is taken.
  virtual int setPoseCorrectionLevel(int level) = 0;
  virtual int touchUpLevel(bool* locked) = 0;
  virtual void setTouchUpLevel(int level) = 0;
  virtual int lowLightState(bool* locked) = 0;
  virtual void enableLowLight(bool enable) = 0;
  // Not 0 in automatic mode.
  virtual int autoLowLightMode(bool* locked) = 0;
  virtual void setAutoLowLightMode(bool automatic) = 0;
  virtual int lowLightLevel(bool* locked) = 0;
  virtual void setLowLightLevel(int level) = 0;
  virtual void enablePortraitLighting(bool enable) = 0;
  virtual int portraitLightingState(bool* locked) = 0;
  // 1 when the model is ready.
  virtual int modelStatus(const std::string& name) = 0;
};

struct VLVEAutoFraming {
  bool enabled = false;
  bool locked = false;
};
