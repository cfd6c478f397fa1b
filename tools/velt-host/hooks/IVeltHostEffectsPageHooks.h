#pragma once

// The Background & Effects page's tab strip and scrolling list, and the
// host's own scene-3 page. Without a scene, the page is the stand-alone
// window's, else the first the manager keeps. Refused with "no effects
// manager" or "no page" when there is none.

#include <cstdint>
#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/EffectsRecords.h"
#include "testing/Result.h"

class IVeltHostEffectsPageHooks : public VeltHostHookArea {
 public:
  template <class T = void>
  using Result = velt_testing::Result<T>;

  virtual Result<velt_testing::EffectsStrip> tabs(std::int64_t scene) = 0;
  // A click on the tab of that title or tag; answers the strip after it.
  virtual Result<velt_testing::EffectsStrip> clickTab(const std::string& tab) = 0;
  // The user scrolls the list to y; answers the page's frames after it.
  virtual Result<velt_testing::EffectsFrames> scroll(double y) = 0;
  // The page laid out, as the platform does before it draws.
  virtual Result<velt_testing::EffectsFrames> frames(std::int64_t scene) = 0;
  // The host makes its scene-3 page in a window of its own (the one before
  // it leaves) and keeps both.
  virtual Result<velt_testing::EffectsFrames> embed() = 0;
};
