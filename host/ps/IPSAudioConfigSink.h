#pragma once

namespace ps {

class IPSAudioConfigSink {
 public:
  virtual ~IPSAudioConfigSink() = default;
};

}  // namespace ps
