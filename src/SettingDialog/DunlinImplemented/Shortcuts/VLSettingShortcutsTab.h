/*
 * Joins the Shortcuts page to its router protocol; the page type is a template argument, so the
 * tab adds no state of its own.
 */
#pragma once

#include <memory>

#include "SettingDialog/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingShortcutsTab : public VLSettingPageTab<VLSettingShortcutsViewController>, public IVLSettingShortcutTab {
 public:
  static std::shared_ptr<VLSettingShortcutsTab> shared();
  static void load();

  void registerTab() override;
};
