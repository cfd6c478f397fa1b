#pragma once

// A frame as a test API reads it (top-left origin), in standard types only,
// so velt-host reads it from the hooks' answers too.

namespace velt_testing {

struct Frame {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

}  // namespace velt_testing
