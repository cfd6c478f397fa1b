#pragma once

namespace ps {

class IPSSmartRecognitionAgent {
 public:
  virtual ~IPSSmartRecognitionAgent() = default;
};

}  // namespace ps
