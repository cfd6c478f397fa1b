#pragma once

#include <memory>

#include "App/CPTServicePtr.h"

// The main application's service manager: services by number
// (1 web, 4 account, 14 phone, 20 SDK host, 29 conference).
class IPTServiceMgr {
 public:
  virtual ~IPTServiceMgr() = default;
  virtual std::shared_ptr<IPTService> GetService(int serviceNumber) = 0;
};
