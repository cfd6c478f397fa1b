#pragma once

namespace ps {

class IPSAudioDeviceMgrSink {
 public:
  virtual ~IPSAudioDeviceMgrSink() = default;
};

}  // namespace ps
