/*
 * Maps a font size rate to its place in a fixed table and back, and moves the application's rate
 * along that table one entry at a time.
 */
#include "Helper/VLFontManager.h"

#include <array>

#include "App/VQApplication.h"
#include "Base/VLSingleton.h"

namespace {
// Must stay in ascending order, as a larger or smaller step is simply the neighbouring entry.
constexpr std::array<long, 6> kFontSizeSteps{80, 100, 120, 150, 180, 200};
}  // namespace

std::shared_ptr<VLFontManager> VLFontManager::sharedInstance() { return VLSingleton<VLFontManager>::shared(); }

long VLFontManager::fontSizeRate() const { return VQApplication::fontSizeRate(); }

// Rates off the steps are passed on too; increase and decrease then do nothing until a step is set
// again.
void VLFontManager::setFontSizeRate(long rate) { VQApplication::setFontSizeRate(rate); }

int VLFontManager::indexOfFontSizeRate(long rate) {
  for (std::size_t i = 0; i < kFontSizeSteps.size(); ++i)
    if (kFontSizeSteps[i] == rate) return static_cast<int>(i);
  return -1;
}

long VLFontManager::fontSizeRateOfIndex(long index) {
  if (index < 0 || index >= static_cast<long>(kFontSizeSteps.size())) return kDefaultFontSizeRate;
  return kFontSizeSteps[static_cast<std::size_t>(index)];
}

void VLFontManager::increaseFontSizeRate() {
  const int index = indexOfFontSizeRate(fontSizeRate());
  // 100 becomes 120, while 200 and an off-step 110 stay.
  if (index < 0 || index + 1 >= static_cast<int>(kFontSizeSteps.size())) return;
  setFontSizeRate(kFontSizeSteps[static_cast<std::size_t>(index + 1)]);
}

void VLFontManager::decreaseFontSizeRate() {
  const int index = indexOfFontSizeRate(fontSizeRate());
  // Covers both -1, off the steps, and 0, the smallest step.
  if (index <= 0) return;
  setFontSizeRate(kFontSizeSteps[static_cast<std::size_t>(index - 1)]);
}

void VLFontManager::resetFontSizeRateToDefault() { setFontSizeRate(kDefaultFontSizeRate); }
