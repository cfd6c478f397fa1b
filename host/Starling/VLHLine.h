#pragma once

#include "Starling/PVLLine.h"

// The kit's horizontal line.
class VLHLine : public PVLLine {
 public:
  using PVLLine::PVLLine;
};
