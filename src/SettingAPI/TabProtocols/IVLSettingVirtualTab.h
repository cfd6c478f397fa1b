/*
 * Declares how callers register the tab, open one of its views directly or by option string, pass
 * on a chosen search item, and stop its preview.
 */
#pragma once

#include <string>

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

class IVLSettingVirtualTab : public virtual IVLSettingBaseTab {
 public:
  virtual void registerTab() = 0;
  virtual void stopPreview() = 0;
  virtual void onSearchSelect(const std::string& itemID) = 0;
  virtual void showVB() = 0;
  virtual void showFilters() = 0;
  virtual void showAvatar() = 0;
  virtual void showVirtualEffects() = 0;
  // "vb", "avatar" or "filter", exactly; anything else does nothing.
  virtual void showWithOption(const std::string& option) = 0;
  virtual void closeVideoTab() = 0;
};
