#pragma once

#include "Starling/VLRouterCenter.h"

// The IM module's router, reached as the main router's singleton for this
// protocol. It has the main router's operations over bindings and targets of
// its own: pages of the IM side register their singletons with it.
class VLIMRouterCenterProtocol : public VLRouterCenter {
 public:
  virtual ~VLIMRouterCenterProtocol() = default;
};
