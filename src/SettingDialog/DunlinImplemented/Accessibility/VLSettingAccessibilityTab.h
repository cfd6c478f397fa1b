/*
 * Joins the page-tab template, given the Accessibility view controller, to the protocol that the
 * router keys the class by; registerTab is implemented here.
 */
#pragma once

#include <memory>

#include "SettingDialog/TabProtocols/IVLSettingAccessibilityTab.h"
#include "SettingDialog/DunlinImplemented/Accessibility/VLSettingAccessibilityViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingAccessibilityTab : public VLSettingPageTab<VLSettingAccessibilityViewController>, public IVLSettingAccessibilityTab {
 public:
  static std::shared_ptr<VLSettingAccessibilityTab> shared();
  static void load();

  void registerTab() override;
};
