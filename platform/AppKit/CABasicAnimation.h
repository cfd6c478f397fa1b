#pragma once

#include <limits>
#include <memory>
#include <string>

// How an animation holds its last value and paces its time.
inline constexpr const char* kCAFillModeRemoved = "removed";
inline constexpr const char* kCAFillModeForwards = "forwards";
inline constexpr const char* kCAMediaTimingFunctionLinear = "linear";
inline constexpr const char* kCAMediaTimingFunctionDefault = "default";

// A layer animation as a record of what code set on it; headless, nothing
// runs it.
struct CAAnimation {
  virtual ~CAAnimation() = default;
  double duration = 0;
  // HUGE_VALF repeats for ever.
  float repeatCount = 0;
  bool removedOnCompletion = true;
  std::string fillMode = kCAFillModeRemoved;
  // The timing function by name.
  std::string timingFunction = kCAMediaTimingFunctionDefault;
};

// A change of one key path by a value (by value only: the animations here
// turn from wherever the layer is).
struct CABasicAnimation : CAAnimation {
  std::string keyPath;
  double byValue = 0;
  static std::shared_ptr<CABasicAnimation> animationWithKeyPath(std::string keyPath) {
    auto animation = std::make_shared<CABasicAnimation>();
    animation->keyPath = std::move(keyPath);
    return animation;
  }
};

inline constexpr float kCARepeatForever = std::numeric_limits<float>::infinity();
