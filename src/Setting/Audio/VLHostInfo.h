#pragma once

#include <string>

#include "Foundation/NSObject.h"

// One host the user allowed to unmute them: the name shown and the service's id.
class VLHostInfo : public NSObject {
 public:
  VLHostInfo(std::string hostName, std::string hostID) : hostName_(std::move(hostName)), hostID_(std::move(hostID)) {}
  const std::string& hostName() const { return hostName_; }
  const std::string& hostID() const { return hostID_; }

 private:
  std::string hostName_;
  std::string hostID_;
};
