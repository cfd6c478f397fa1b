#pragma once

// A control that can show itself in inverted colours, as on a highlighted
// menu row.
class PVLInvertible {
 public:
  virtual ~PVLInvertible() = default;
  virtual void invert() = 0;
};
