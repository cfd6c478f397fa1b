#pragma once

#include <mutex>

#include "Plover/IVeltDALManager.h"

// The simulated data-access manager: one user-profile model holding the
// AI-credit record. Tests and velt-host set what it answers.
class VeltDALStore : public Bsk::IVeltDALManager, public Bsk::IVeltDALUserProfileModel {
 public:
  static VeltDALStore& shared();

  Bsk::IVeltDALModel* GetModel(const char* modelId) override;
  AICreditInfo_s GetAICreditInfo() override;

  void setPresent(bool present);
  bool isPresent() const;
  void setUserProfileModelPresent(bool present);
  void setAICreditInfo(const AICreditInfo_s& info);

 private:
  friend struct VLKitSharedAccess;
  VeltDALStore() = default;
  mutable std::mutex mutex_;
  bool present_ = true;
  bool profilePresent_ = true;
  AICreditInfo_s credit_;
};
