#include "Starling/PVLToastCoordinator.h"

#include <algorithm>

#include "Dispatch/Dispatch.h"

std::shared_ptr<VLToast> VLToast::toastWithType(std::int64_t type, std::string information) {
  auto toast = std::make_shared<VLToast>();
  toast->type_ = type;
  toast->information_ = std::move(information);
  return toast;
}

void VLToast::performAction() {
  auto target = target_.lock();
  if (action_ && target) action_(target, strongSelf(this));
}

void PVLToastCoordinator::addToast(const std::shared_ptr<VLToast>& toast) {
  if (!toast) return;
  toasts_.push_back(toast);
  if (!toast->autoDisappear()) return;
  std::weak_ptr<PVLToastCoordinator> weak = weakSelf(this);
  std::weak_ptr<VLToast> weakToast = toast;
  auto delay = static_cast<std::int64_t>(toast->remainDuration() * NSEC_PER_SEC);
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
  for (const auto& t : toasts_)
    if (!identifier.empty() && t->identifier() == identifier) return t;
  return nullptr;
}
