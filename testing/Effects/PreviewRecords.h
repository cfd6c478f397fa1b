#pragma once

// What the effects page's camera preview shows, in standard types only: the
// hooks answer velt-host this record as it is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "testing/Frame.h"

namespace velt_testing {

struct PreviewState {
  bool previewing = false;
  Frame frame;
  // The meeting's copy: its session's number, if it has one.
  std::optional<std::uint32_t> session;
  // The main copy: whether the service renders the view, and the camera it previews.
  std::optional<bool> render;
  std::optional<std::string> camera;
  // Quarter turns.
  long rotation = 0;
  std::string label;
  bool rotateHidden = false;
  std::string rotateImage;
  bool stripHidden = false;
  // "#RRGGBB", a colour token, or "none".
  std::string swatch;
  std::array<std::uint32_t, 4> keyColour{};
  bool smart = false;
  bool picking = false;
  std::string cursor;
  std::size_t monitors = 0;
};

}  // namespace velt_testing
