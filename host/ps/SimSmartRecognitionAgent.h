#pragma once

#include "ps/IPSSmartRecognitionAgent.h"
#include "ps/SimState.h"

namespace ps {

// Records each save (SaveSmartRecognitionData kind "folder" "") and answers
// the seeded answer of its name (1 until set).
class SimSmartRecognitionAgent : public IPSSmartRecognitionAgent {
 public:
  explicit SimSmartRecognitionAgent(SimState& state) : state_(state) {}
  std::int32_t SaveSmartRecognitionData(std::int32_t type, const std::string& folderPath,
                                        const std::string& extra) override {
    return state_.fact<std::int32_t>("SaveSmartRecognitionData", 1, type, folderPath, extra);
  }

 private:
  SimState& state_;
};

}  // namespace ps
