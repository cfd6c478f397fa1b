#pragma once

// The camera preview of the effects window's page (this process's copy) as
// its user works it, and the camera switch the Video tile asks. Each act on
// the preview answers it as it then shows.

#include <optional>
#include <string>

#include "VeltHostHooks.h"
#include "testing/Effects/PreviewRecords.h"
#include "testing/Result.h"

enum class VeltHostPreviewControl { Rotate, Color };

class IVeltHostPreviewHooks : public VeltHostHookArea {
 public:
  using Answer = velt_testing::Result<velt_testing::PreviewState>;
  virtual Answer preview() = 0;
  virtual Answer click(VeltHostPreviewControl control) = 0;
  // A point of the preview; move only moves the pointer there, else the mouse is pressed.
  virtual Answer mouse(double x, double y, bool move) = 0;
  virtual velt_testing::Result<> switchCamera(const std::string& id, const std::optional<std::string>& name) = 0;
};
