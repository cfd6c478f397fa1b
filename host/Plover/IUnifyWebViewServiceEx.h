#pragma once

#include <cstdint>
#include <vector>

#include "Plover/CStringT.h"

namespace Bsk {

// One installed web app as the web-view service lists it.
struct WebAppVersionInfo {
  std::uint32_t version[4] = {0, 0, 0, 0};
  std::int32_t appType = 0;
  bool identifiedByName = false;  // apps of type 59 are told apart by name
  CStringT<char> appName;
};

class IUnifyWebViewServiceEx {
 public:
  virtual ~IUnifyWebViewServiceEx() = default;
  // NO when the service declines to answer.
  virtual bool GetInstalledWebApps(std::vector<WebAppVersionInfo>& apps) = 0;
};

// The host's web-view service for installed web apps; none when not loaded.
IUnifyWebViewServiceEx* GetUnifyWebViewServiceEx();

}  // namespace Bsk
