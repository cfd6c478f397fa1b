#include <memory>

#include "Egret/Egret+Internal.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/VLKitShared.h"

namespace vl_egret {

ConfState& state() { return *VLKitShared<ConfState>(); }

std::vector<device_catalogue::Device> catalogueList(const std::string& kind) {
  auto catalogue = device_catalogue::current();
  return kind == "camera" ? catalogue.cameras : kind == "microphone" ? catalogue.microphones : catalogue.speakers;
}

void fillList(const std::string& kind, std::vector<BskDeviceInfo*>& out) {
  auto devices = catalogueList(kind);
  auto& s = state();
  std::lock_guard lock(s.mutex);
  auto selectedID = s.selected[kind];
  bool known = false;
  for (const auto& d : devices) known = known || d.id == selectedID;
  auto& records = s.lists[kind];
  records.clear();
  for (std::size_t i = 0; i < devices.size(); ++i) {
    bool selected = known ? devices[i].id == selectedID : i == 0;
    records.push_back({devices[i].id, devices[i].name, selected ? 1 : 0});
  }
  out.clear();
  if (s.nullEntries) out.push_back(nullptr);
  for (auto& r : records) out.push_back(&r);
}

}  // namespace vl_egret

using vl_egret::state;

std::shared_ptr<VLConfSession> VLConfSession::currentSession() {
  return state().isPresent("VLConfSession") ? VLKitShared<VLConfSession, struct CurrentSession>() : nullptr;
}
std::shared_ptr<VLConfSession> VLConfSession::defaultSession() {
  return state().defaultSessionPresent ? VLKitShared<VLConfSession, struct DefaultSession>() : nullptr;
}
std::shared_ptr<VLConfHelper> VLConfSession::vlConfHelper() const { return VLKitShared<VLConfHelper>(); }

std::shared_ptr<VQConfHelper> VQConfHelper::sharedConfHelper() { return VLKitShared<VQConfHelper>(); }

bool VQConfHelper::isPTLogin() const { return state().ptLogin; }
