#pragma once

#include "Plover/CStringT.h"

// The running conference's in-meeting apps interface.
class IVappConfAPI {
 public:
  virtual ~IVappConfAPI() = default;
  // The virtual-background app: true with its id (UTF-8) in appId; the
  // second string is the platform's own.
  virtual bool GetVBAppInfo(Bsk::CStringT<char>& appId, Bsk::CStringT<char>& extra) = 0;
};
