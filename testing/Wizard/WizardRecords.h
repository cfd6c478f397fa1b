#pragma once

// What the test wizard's test API reads, in standard types only: the hooks
// answer velt-host these records as they are.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt_testing {

// The test page: "hidden" for a hidden level label or button.
struct WizardTestPage {
  std::uint64_t step = 0;
  std::int64_t testState = 0;
  bool inTesting = false;
  std::string broadcast, media, counter, level;
  // The other, no and yes buttons' titles.
  std::array<std::string, 3> buttons;
  // Each entry "* " for the selected one, else "  ", then its title.
  std::vector<std::string> popup;
  bool popupEnabled = false;
  int litBars = -1;  // -1 while the meter is hidden
  std::int64_t micStatus = 0, micRecorded = 0, micPlayed = 0;
};

// The result page: one row per shown device, "title label [icon, light / dark]".
struct WizardResultPage {
  std::string verdict, support;
  std::vector<std::string> rows;
};

struct WizardState {
  bool hasWindow = false;
  // "shown at x,y, \"title\"" or "hidden at ..."
  std::string window;
  std::string tab;
  std::optional<WizardTestPage> test;
  std::optional<WizardResultPage> result;
};

}  // namespace velt_testing
