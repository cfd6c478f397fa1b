#pragma once

#include <cstddef>

// Asked by the zip archive while it unpacks.
class VLZipArchiveDelegate {
 public:
  virtual ~VLZipArchiveDelegate() = default;
  // The longest entry path the archive may create; 0: no limit of the delegate's.
  virtual std::size_t vlMaxFileNamePathLength() { return 0; }
};
