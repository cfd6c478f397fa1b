#pragma once

namespace ps {

class IPSVideo3dAvatarConfigSink {
 public:
  virtual ~IPSVideo3dAvatarConfigSink() = default;
};

}  // namespace ps
