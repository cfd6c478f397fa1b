#include "Kestrel/VLEditAvatarPanel.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<bool> gDisabled{false};
constexpr double kLargestEdit = 512;
}  // namespace

void VLEditAvatarPanel::setDisbled(bool disabled) { gDisabled = disabled; }
bool VLEditAvatarPanel::disbled() { return gDisabled; }
void VLEditAvatarPanel::resetForTesting() { gDisabled = false; }

bool VLEditAvatarPanel::finishEditForTesting(bool save) {
  if (!input_) return false;
  std::shared_ptr<NSImage> out;
  if (save) {
    auto size = input_->size();
    out = std::make_shared<NSImage>(input_->name(),
                                    NSSize{std::min(size.width, kLargestEdit), std::min(size.height, kLargestEdit)});
  }
  input_ = nullptr;
  close();
  if (auto d = editDelegate()) d->avatarEditComplete(*this, std::move(out));
  return true;
}
