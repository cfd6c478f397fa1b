/*
 * Joins the Share page to its router protocol; the page type is a template argument, so the tab
 * adds no state of its own.
 */
#pragma once

#include <memory>

#include "SettingDialog/TabProtocols/IVLSettingShareTab.h"
#include "SettingDialog/DunlinImplemented/Share/VLSettingShareViewController.h"
#include "SettingDialog/VLSettingBaseTab.h"

class VLSettingShareTab : public VLSettingPageTab<VLSettingShareViewController>, public IVLSettingShareTab {
 public:
  static std::shared_ptr<VLSettingShareTab> shared();
  static void load();

  void registerTab() override;
};
