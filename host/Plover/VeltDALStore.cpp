/*
 * Serves one shared object as both the data-access manager and its user-profile model. Callers get
 * the manager, ask it for the model by id and read the credit record; either of the first two
 * steps can be made to answer null on its own.
 */
#include "Plover/VeltDALStore.h"

#include <string>

#include "Foundation/VLKitShared.h"

Bsk::IVeltDALManager* Bsk::GetVeltDALManager() {
  auto& store = VeltDALStore::shared();
  return store.isPresent() ? &store : nullptr;
}

VeltDALStore& VeltDALStore::shared() { return *VLKitShared<VeltDALStore>(); }

Bsk::IVeltDALModel* VeltDALStore::GetModel(const char* modelId) {
  std::lock_guard lock(mutex_);
  // The null check must come first, since the id is then made into a std::string.
  if (!modelId || std::string(modelId) != "dal.mode.id.UserProfile" || !profilePresent_) return nullptr;
  return static_cast<Bsk::IVeltDALUserProfileModel*>(this);
}

AICreditInfo_s VeltDALStore::GetAICreditInfo() {
  std::lock_guard lock(mutex_);
  return credit_;
}

void VeltDALStore::setPresent(bool present) {
  std::lock_guard lock(mutex_);
  present_ = present;
}

bool VeltDALStore::isPresent() const {
  std::lock_guard lock(mutex_);
  return present_;
}

void VeltDALStore::setUserProfileModelPresent(bool present) {
  std::lock_guard lock(mutex_);
  profilePresent_ = present;
}

void VeltDALStore::setAICreditInfo(const AICreditInfo_s& info) {
  std::lock_guard lock(mutex_);
  // Replaces the whole record; readers receive copies, so one they already hold does not change.
  credit_ = info;
}
