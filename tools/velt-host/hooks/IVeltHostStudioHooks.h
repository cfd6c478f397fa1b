#pragma once

// The effects page's sections by name with the studio rows, as their user
// works them: the page of a scene (without one, the stand-alone window's,
// else the first the manager keeps), a click on a tile by name or position
// from 1, and a footer's opacity slider.

#include <optional>
#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/StudioRecords.h"
#include "testing/Result.h"

using VeltHostStudioPage = velt_testing::StudioPage;

class IVeltHostStudioHooks : public VeltHostHookArea {
 public:
  // reload: built first when it has no sections, as its controller does when it first appears.
  virtual velt_testing::Result<VeltHostStudioPage> page(bool reload, std::optional<long> scene) = 0;
  // Answer the tile's position from 1.
  virtual velt_testing::Result<long> click(const std::string& section, const std::string& tile) = 0;
  // Answers the slider's value after.
  virtual velt_testing::Result<long> slide(const std::string& section, double value) = 0;
};
