#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "AppKit/NSButton.h"
#include "Download/VLDownloadTypes.h"
#include "Foundation/NSNotificationCenter.h"
#include "Helper/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVirtualEffectsSwitchView.h"

// What the cartoon and animal avatar sections build and ask alike.

// A note's integer; a Boolean counts 1 or 0, anything missing 0.
inline std::int64_t VLVEAvatarNoteNumber(const NSNotification& note, const char* key) {
  if (!note.userInfo.is_object()) return 0;
  auto it = note.userInfo.find(key);
  if (it == note.userInfo.end()) return 0;
  if (it->is_number()) return it->template get<std::int64_t>();
  if (it->is_boolean()) return it->template get<bool>() ? 1 : 0;
  return 0;
}

// Components 4 and 6; 6 is asked only once 4 is here.
inline bool VLVEAvatarPackageInstalled() {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  return downloads && downloads->isInstalledForType(VLDownloadTypePinhole) &&
         downloads->isInstalledForType(VLDownloadTypeNebulon);
}

// The keep-for-all-future-meetings footer: the switch shows on and tells
// toggled of each click.
template <class SwitchView>
std::shared_ptr<SwitchView> VLVEAvatarKeepSwitchFooter(const std::string& identifier, bool on,
                                                       std::function<void(NSButton&)> toggled) {
  auto view = VLVirtualEffectsSwitchView::make<SwitchView>();
  view->setIdentifier(identifier);
  view->reset();
  view->titleButton()->setTitle(localizedString("LN_Setting_Turn_On_Avatar_480748"));
  auto& toggle = view->roundSwitch();
  toggle->setAccessibilityLabel(localizedString("LN_Setting_Turn_On_Avatar_480748"));
  toggle->setState(on ? 1 : 0);
  toggle->setAction([toggled = std::move(toggled)](NSControl& sender) { toggled(static_cast<NSButton&>(sender)); });
  view->setNeedHelpIcon(false);
  return view;
}
