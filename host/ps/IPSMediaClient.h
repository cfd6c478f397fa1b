#pragma once

#include "ps/IPSMediaClientDeviceProxy.h"

namespace ps {

class IPSMediaClient {
 public:
  virtual ~IPSMediaClient() = default;
  // The proxy through which the service asks about installed components; not owned.
  virtual void SetDeviceProxy(IPSMediaClientDeviceProxy* proxy) = 0;
};

}  // namespace ps
