#include "Helper/VLSTMeetingHelper.h"

#include <mutex>

#include "App/VQApplication.h"
#include "Egret/IVQConfContext.h"
#include "Egret/VLConfHelper.h"
#include "Plover/PolicyStore.h"

namespace {
constexpr vpref::vPolicyId kNotAllowAutoHidePolicy = 215;

std::mutex gSourceMutex;
std::shared_ptr<VLSTAutoHideSource> gSource;

std::shared_ptr<VLSTAutoHideSource> sceneSource() {
  std::lock_guard lock(gSourceMutex);
  return gSource;
}
}  // namespace

bool VLSTMeetingHelper::isWebEnableAutoHideInterfaces() {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    return context && context->IsWebEnableAutoHideInterfaces() != 0;
  }
  auto source = sceneSource();
  return source && source->isWebEnableAutoHideInterfaces() == 1;
}

bool VLSTMeetingHelper::isCheckedNotAllowAutoHideInterfaces(bool* locked) {
  if (VQApplication::isRunAsStandaloneMeeting()) {
    auto* context = VLConfHelper::getConfContext();
    if (!context) return true;
    if (locked) *locked = true;
    return context->IsCheckedNotAllowAutoHideInterfaces(locked) == 1;
  }
  auto source = sceneSource();
  if (!source) return true;
  bool reported = true;
  auto checked = source->isCheckedNotAllowAutoHideInterfaces(&reported);
  if (!checked) return true;
  if (locked) *locked = reported;
  return *checked == 1;
}

void VLSTMeetingHelper::toggleAutoHideInterfaces() {
  if (!isWebEnableAutoHideInterfaces()) return;
  Bsk::UpdateUserSettingAsBoolean(kNotAllowAutoHidePolicy, !isCheckedNotAllowAutoHideInterfaces(nullptr), 1);
}

void VLSTMeetingHelper::setAutoHideSourceForTesting(std::shared_ptr<VLSTAutoHideSource> source) {
  std::lock_guard lock(gSourceMutex);
  gSource = std::move(source);
}
