#pragma once

#include <cstdint>
#include <string>

namespace ps {

class IPSSmartRecognitionAgent {
 public:
  virtual ~IPSSmartRecognitionAgent() = default;
  // Saves the enrolled data of a kind (0 face image, 1 voice recording) into
  // the folder; the third string is the service's own parameter.
  virtual std::int32_t SaveSmartRecognitionData(std::int32_t type, const std::string& folderPath,
                                                const std::string& extra) = 0;
};

}  // namespace ps
