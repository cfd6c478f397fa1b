#pragma once

#include <set>
#include <string>
#include <utility>

#include "Base/VLDownloadTypes.h"

// One component type the main process downloads for children. A child's
// request is known by its child id (the bus's sender) and token together:
// tokens are unique only within the process that made them.
struct VLDownloadXProcTypeEntry {
  using Requester = std::pair<std::string, std::string>;  // sender, token

  VLDownloadType type = VLDownloadTypeNone;
  std::string realToken;  // the main process's own request ("" when none)
  std::set<Requester> interested;
};
