#pragma once

// A calibrated RGB colour, each component 0 to 1.
struct VLPSRGBAColor {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;
  bool operator==(const VLPSRGBAColor&) const = default;
};
