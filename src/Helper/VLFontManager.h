#pragma once

#include <memory>

#include "Foundation/NSObject.h"

// The application's font size rate, in six steps: 80, 100, 120, 150, 180,
// 200 percent. The rate lives in the application object; this keeps none.
// Exported for other modules.
class VLFontManager : public NSObject {
 public:
  static std::shared_ptr<VLFontManager> sharedInstance();

  long fontSizeRate() const;
  void setFontSizeRate(long rate);
  // One step larger or smaller; nothing at the last step or off the steps.
  void increaseFontSizeRate();
  void decreaseFontSizeRate();
  void resetFontSizeRateToDefault();

  static constexpr long kDefaultFontSizeRate = 100;
  // The step's chat display size index (0 to 5), or -1 off the steps.
  static int indexOfFontSizeRate(long rate);
  // The rate of an index; 100 for one outside 0 to 5.
  static long fontSizeRateOfIndex(long index);
};
