#pragma once

#include <string>

// Router protocol of the download manager: only what the facades ask of it.
class VLOndemandProtocol {
 public:
  virtual ~VLOndemandProtocol() = default;
  // The installed component's bundle path, empty when not installed.
  virtual std::string bundlePathForType(int type) = 0;
};
