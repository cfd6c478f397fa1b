#include "Kestrel/VLEditAvatarPanel.h"

#include <atomic>

namespace {
std::atomic<bool> gDisabled{false};
}

void VLEditAvatarPanel::setDisbled(bool disabled) { gDisabled = disabled; }
bool VLEditAvatarPanel::disbled() { return gDisabled; }
void VLEditAvatarPanel::resetForTesting() { gDisabled = false; }
