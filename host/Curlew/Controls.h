#pragma once

class VUIClientMgr;

namespace curlew_controls {
// Loads (or unloads) the engine: VUIClientMgr::getInstance answers it, or none.
void setEngineLoaded(bool loaded);
VUIClientMgr& engine();
}  // namespace curlew_controls
