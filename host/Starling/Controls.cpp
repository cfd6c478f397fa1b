#include "Starling/Controls.h"

#include "Starling/VLSpeecher.h"

namespace starling_controls {
void reset() {
  resetUtil();
  resetImages();
  resetAuthorization();
  VLSpeecher::resetForTesting();
}
}  // namespace starling_controls
