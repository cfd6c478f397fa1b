#pragma once

#include <cstdint>

#include "Plover/CStringT.h"

// The signed-in user's AI-credit record as the host's data store keeps it.
struct AICreditInfo_s {
  std::int32_t state = 0;  // 1 when AI-credit information is available
  double used = 0;
  double total = 0;
  Bsk::CStringT<char> detailUrl;
  std::int32_t reserved = 0;  // the host's own field
};

namespace Bsk {

// One model of the data-access layer; callers cast it to the model they asked for.
class IVeltDALModel {
 public:
  virtual ~IVeltDALModel() = default;
};

// Model "dal.mode.id.UserProfile".
class IVeltDALUserProfileModel : public IVeltDALModel {
 public:
  virtual AICreditInfo_s GetAICreditInfo() = 0;
};

class IVeltDALManager {
 public:
  virtual ~IVeltDALManager() = default;
  // The model of that id, or none.
  virtual IVeltDALModel* GetModel(const char* modelId) = 0;
};

// The host's data-access manager; none before the host has created it.
IVeltDALManager* GetVeltDALManager();

}  // namespace Bsk
