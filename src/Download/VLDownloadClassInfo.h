#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Base/VLDownloadTypes.h"

class VLDownloadObject;
class VLOndemandProductInfoProtocol;

// A download class as the manager's type table names it: its name, its
// class-level answers and how to make an object of it.
struct VLDownloadClassInfo {
  std::string className;
  VLDownloadType downloadType = VLDownloadTypeNone;
  std::uint64_t checkUpdateResourceType = 0;
  // Makes an object; the product name is given for classes that need it.
  std::function<std::shared_ptr<VLDownloadObject>(const std::string& productName)> make;
};
