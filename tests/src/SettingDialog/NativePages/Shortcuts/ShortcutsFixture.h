/*
 * Sets up the tab, the fake window and the page that the shortcut tests share. SetUp hands the
 * window to the tab, load() makes the item and stores its page, and the accessors then read
 * through that page, so load() has to run before them. TearDown releases the item again.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingAPI/TabProtocols/IVLSettingShortcutTab.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableCellView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKTableGroupView.h"
#include "SettingDialog/NativePages/Shortcuts/VLHotkeyOutlineView.h"
#include "SettingDialog/NativePages/Shortcuts/VLSettingShortcutsViewController.h"
#include "SettingDialog/Registry/VLSettingBuiltInPageTab.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLConstraintMaker.h"
#include "support/VeltModuleTest.h"
#include "testing/Shortcuts/ShortcutsPageTestApi.h"

// The Keyboard Shortcuts tab, as the page table makes it.
using VLSettingShortcutsTab = VLSettingBuiltInPageTab<VLSettingShortcutsViewController, IVLSettingShortcutTab>;

// A window that only keeps toasts.
class ShortcutsFakeWindow : public IVLSettingWindow {
 public:
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override { return nullptr; }
  bool isWindowLoadedAndVisible() const override { return true; }
  bool reloadTabs(bool) override { return false; }
  std::shared_ptr<PVLToastCoordinator> toastCoordinator() override { return toasts; }
  // The coordinator is given an empty window pointer, so tests can count toasts without a real
  // window.
  std::shared_ptr<PVLToastCoordinator> toasts = std::make_shared<PVLToastCoordinator>(std::weak_ptr<NSWindow>());
};

// The page of a tab handed a fake window, loaded at a given size.
class ShortcutsTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    tab->setSettingWindow(window);
  }
  // Also runs after a test that has already released the item, so a second release must do no
  // harm.
  void TearDown() override { tab->releaseItem(); }

  // The frame is set before the layout pass because the constraints are resolved against that
  // size.
  std::shared_ptr<VLSettingShortcutsViewController> load(NSSize size = {700, 600}) {
    tab->createItem();
    page = tab->settingItem();
    page->view()->setFrame({{0, 0}, size});
    vl_layoutConstraints(page->view());
    return page;
  }
  std::shared_ptr<VLHotkeyOutlineView> outline() const { return page->hotkeyOutlineViewNew(); }
  velt_testing::ShortcutsPageTestApi api() const { return velt_testing::ShortcutsPageTestApi(page); }
  long rowOf(const std::string& identifier) const { return api().rowOf(identifier); }
  std::shared_ptr<VLHKTableCellView> cellOf(const std::string& identifier) const { return api().cellOf(identifier); }
  std::shared_ptr<VLHKTableGroupView> groupCell() const { return api().groupCell(); }
  // The shortcut page's reports (category 12), oldest first.
  std::vector<nlohmann::json> reports() const {
    // An event without a category reads as 0 and is skipped instead of throwing.
    std::vector<nlohmann::json> out;
    for (auto& e : app_controls::tracker()->events())
      if (e.value("category", 0) == 12) out.push_back(e);
    return out;
  }

  std::shared_ptr<VLSettingShortcutsTab> tab = std::make_shared<VLSettingShortcutsTab>();
  std::shared_ptr<ShortcutsFakeWindow> window = std::make_shared<ShortcutsFakeWindow>();
  // A strong reference: a test that checks when the page dies must clear it first.
  std::shared_ptr<VLSettingShortcutsViewController> page;
};
