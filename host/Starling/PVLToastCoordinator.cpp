/*
 * Keeps toasts in the order they were added and drops the self-disappearing ones through a delayed
 * block on the main queue. A coordinator joins a process-wide weak list with its first toast, so
 * liveCoordinatorsForTesting finds only those that have been given one.
 */
#include "Starling/PVLToastCoordinator.h"

#include <algorithm>
#include <mutex>

#include "Dispatch/Dispatch.h"

std::shared_ptr<VLToast> VLToast::toastWithType(std::int64_t type, std::string information) {
  auto toast = std::make_shared<VLToast>();
  toast->type_ = type;
  toast->information_ = std::move(information);
  return toast;
}

void VLToast::performAction() {
  // The target is held weakly, so the action is skipped once it is gone; the local pointer keeps
  // it alive during the call.
  auto target = target_.lock();
  if (action_ && target) action_(target, strongSelf(this));
}

namespace {
std::mutex gLiveMutex;
std::vector<std::weak_ptr<PVLToastCoordinator>>& live() {
  // Allocated once and never freed, so the list outlasts static destruction at exit. Callers hold
  // gLiveMutex.
  static auto* coordinators = new std::vector<std::weak_ptr<PVLToastCoordinator>>();
  return *coordinators;
}
}  // namespace

PVLToastCoordinator::PVLToastCoordinator(std::weak_ptr<NSWindow> window) : window_(std::move(window)) {}

std::vector<std::shared_ptr<PVLToastCoordinator>> PVLToastCoordinator::liveCoordinatorsForTesting() {
  std::lock_guard lock(gLiveMutex);
  std::vector<std::shared_ptr<PVLToastCoordinator>> out;
  for (auto& weak : live())
    if (auto c = weak.lock()) out.push_back(c);
  return out;
}

void PVLToastCoordinator::addToast(const std::shared_ptr<VLToast>& toast) {
  if (!toast) return;
  if (!listed_) {
    listed_ = true;
    std::lock_guard lock(gLiveMutex);
    auto& all = live();
    all.erase(std::remove_if(all.begin(), all.end(), [](auto& w) { return w.expired(); }), all.end());
    all.push_back(weakSelf(this));
  }
  toasts_.push_back(toast);
  if (!toast->autoDisappear()) return;
  std::weak_ptr<PVLToastCoordinator> weak = weakSelf(this);
  std::weak_ptr<VLToast> weakToast = toast;
  // dispatch_time takes nanoseconds: a duration of 1.5 seconds becomes 1,500,000,000.
  auto delay = static_cast<std::int64_t>(toast->remainDuration() * NSEC_PER_SEC);
  // Weak captures let a pending block keep neither object alive. If the toast was removed earlier,
  // removeToast finds nothing to erase.
  dispatch_after(dispatch_time(DISPATCH_TIME_NOW, delay), dispatch_get_main_queue(), [weak, weakToast] {
    auto self = weak.lock();
    auto shown = weakToast.lock();
    if (self && shown) self->removeToast(shown);
  });
}

void PVLToastCoordinator::removeToast(const std::shared_ptr<VLToast>& toast) {
  toasts_.erase(std::remove(toasts_.begin(), toasts_.end(), toast), toasts_.end());
}

void PVLToastCoordinator::removeAllToasts() { toasts_.clear(); }

std::shared_ptr<VLToast> PVLToastCoordinator::fetchToastWithIdentifier(const std::string& identifier) const {
  // An empty identifier matches nothing, so toasts without one are never returned; among
  // duplicates the earliest added wins.
  for (const auto& t : toasts_)
    if (!identifier.empty() && t->identifier() == identifier) return t;
  return nullptr;
}
