#include "Starling/Controls.h"

#include "Starling/PVLLocalized.h"
#include "Starling/VLSpeecher.h"

namespace starling_controls {
void reset() {
  resetUtil();
  resetImages();
  VLSpeecher::resetForTesting();
  PVLLocalized::shared().resetForTesting();
}
}  // namespace starling_controls
