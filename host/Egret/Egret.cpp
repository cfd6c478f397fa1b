/*
 * Fills device lists from the current catalogue and hands out session and helper objects, steered
 * by a shared ConfState. A test can replace the camera list with its own records. Sessions and
 * helpers are looked up by number, so a helper belongs to the session whose number it carries and
 * repeated requests return the same object. The state mutex is released before that lookup, which
 * has a mutex of its own.
 */
#include <map>
#include <memory>

#include "Egret/Egret+Internal.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLUserHelper.h"
#include "Egret/VLVideoHelper.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/VLKitShared.h"

namespace vl_egret {

ConfState& state() { return *VLKitShared<ConfState>(); }

std::vector<device_catalogue::Device> catalogueList(const std::string& kind) {
  auto catalogue = device_catalogue::current();
  return kind == "camera" ? catalogue.cameras : kind == "microphone" ? catalogue.microphones : catalogue.speakers;
}

// The pointers put in out refer to storage kept in the state, so the next fill of the same kind
// replaces what they point to.
void fillList(const std::string& kind, std::vector<BskDeviceInfo*>& out) {
  auto devices = catalogueList(kind);
  auto& s = state();
  std::lock_guard lock(s.mutex);
  if (kind == "camera" && s.cameraRecords) {
    // Copying finishes before any address is taken, so growth of the container can't move a record
    // already pointed to.
    s.cameraRecordCopies.clear();
    for (const auto& r : *s.cameraRecords)
      if (r) s.cameraRecordCopies.push_back(*r);
    out.clear();
    std::size_t next = 0;
    // Null records keep their place but use no copy: {A, null, B} becomes {copy 0, null, copy 1}.
    for (const auto& r : *s.cameraRecords) out.push_back(r ? &s.cameraRecordCopies[next++] : nullptr);
    return;
  }
  auto selectedID = s.selected[kind];
  bool known = false;
  for (const auto& d : devices) known = known || d.id == selectedID;
  auto& records = s.lists[kind];
  records.clear();
  for (std::size_t i = 0; i < devices.size(); ++i) {
    // If the stored choice isn't listed, the first device counts as selected. With devices a and
    // b, choice b gives flags 0, 1 and choice x gives 1, 0.
    bool selected = known ? devices[i].id == selectedID : i == 0;
    records.push_back({devices[i].id, devices[i].name, selected ? 1 : 0});
  }
  out.clear();
  if (s.nullEntries) out.push_back(nullptr);
  for (auto& r : records) out.push_back(&r);
}

std::string viewName(const void* view) {
  auto& s = state();
  std::lock_guard lock(s.mutex);
  // The size is read before the insertion, so the first view gets 1 and the next new one 2; a
  // known view keeps its number.
  auto [it, added] = s.viewNumbers.try_emplace(view, static_cast<int>(s.viewNumbers.size()) + 1);
  return "view" + std::to_string(it->second);
}

}  // namespace vl_egret

using vl_egret::state;

namespace {
// Sessions and their helpers by number, made once each and kept, as the
// meeting keeps the objects it handed out.
template <class T>
std::shared_ptr<T> numbered(std::uint32_t number) {
  static std::mutex mutex;
  static auto* made = new std::map<std::uint32_t, std::shared_ptr<T>>();
  std::lock_guard lock(mutex);
  auto& object = (*made)[number];
  if (!object) object = std::make_shared<T>(number);
  return object;
}
}  // namespace

std::shared_ptr<VLConfSession> VLConfSession::currentSession() {
  if (!state().isPresent("VLConfSession")) return nullptr;
  std::uint32_t number;
  {
    std::lock_guard lock(state().mutex);
    number = state().currentSession;
  }
  return numbered<VLConfSession>(number);
}
std::shared_ptr<VLConfSession> VLConfSession::defaultSession() {
  return state().defaultSessionPresent ? numbered<VLConfSession>(0) : nullptr;
}
std::shared_ptr<VLConfHelper> VLConfSession::vlConfHelper() const {
  {
    std::lock_guard lock(state().mutex);
    if (!state().helperPresent) return nullptr;
  }
  return numbered<VLConfHelper>(number_);
}

std::shared_ptr<VLVideoHelper> VLConfSession::vlVideoHelper() const {
  {
    std::lock_guard lock(state().mutex);
    if (!state().helperPresent) return nullptr;
  }
  return numbered<VLVideoHelper>(number_);
}

std::shared_ptr<VLUserHelper> VLConfSession::vlUserHelper() const {
  {
    std::lock_guard lock(state().mutex);
    if (!state().helperPresent) return nullptr;
  }
  return numbered<VLUserHelper>(number_);
}

std::shared_ptr<VQConfHelper> VQConfHelper::sharedConfHelper() { return VLKitShared<VQConfHelper>(); }

bool VQConfHelper::isPTLogin() const { return state().ptLogin; }
