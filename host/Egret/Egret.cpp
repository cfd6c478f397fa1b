#include <memory>

#include "Egret/Egret+Internal.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VQConfHelper.h"

namespace vl_egret {

ConfState& state() {
  static ConfState* s = new ConfState();
  return *s;
}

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
  static auto* session = new std::shared_ptr<VLConfSession>(std::make_shared<VLConfSession>());
  return state().isPresent("VLConfSession") ? *session : nullptr;
}
std::shared_ptr<VLConfSession> VLConfSession::defaultSession() {
  static auto* session = new std::shared_ptr<VLConfSession>(std::make_shared<VLConfSession>());
  return state().defaultSessionPresent ? *session : nullptr;
}
std::shared_ptr<VLConfHelper> VLConfSession::vlConfHelper() const {
  static auto* helper = new std::shared_ptr<VLConfHelper>(std::make_shared<VLConfHelper>());
  return *helper;
}

std::shared_ptr<VQConfHelper> VQConfHelper::sharedConfHelper() {
  static std::shared_ptr<VQConfHelper> helper = std::make_shared<VQConfHelper>();
  return helper;
}

bool VQConfHelper::isPTLogin() const { return state().ptLogin; }
