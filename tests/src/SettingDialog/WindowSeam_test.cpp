/*
 * Checks that tabs, pages, controllers and managers reach the settings window through its
 * interface alone, with a recording fake in place of the real window. The first test hands the
 * fake to the tab registry and follows it through tabs and their pages, up to the moment the
 * window is destroyed. The second registers the fake with the router, where code that belongs to
 * no tab looks for it. In both, the fake's public fields script its answers and collect the
 * requests made of it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Encrypt/VLEncryptIdentifyMgr.h"
#include "Setting/Audio/VLAuidoSettingController.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "SettingDialog/SettingItemProtocol/Accessibility/VLAccessibilitySettingController.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

namespace {
// Tests set the selected page and the visibility directly; reload and show requests are only
// recorded, so nothing changes as a result of them.
class FakeWindow : public IVLSettingWindow {
 public:
  std::shared_ptr<VLSettingItemViewController> selectedItem() const override { return selected; }
  bool isWindowLoadedAndVisible() const override { return visible; }
  bool reloadTabs(bool forced) override {
    reloads.push_back(forced);
    return true;
  }
  std::shared_ptr<PVLToastCoordinator> toastCoordinator() override { return toasts; }
  void showWithTabID(VLSettingTabID tabID, const std::string&) override {
    asked.push_back("tab " + std::to_string(tabID));
  }
  std::shared_ptr<VLSettingItemViewController> selected;
  bool visible = false;
  std::vector<bool> reloads;
  // The coordinator gets an empty window reference, which is enough here because the tests only
  // count the toasts it holds.
  std::shared_ptr<PVLToastCoordinator> toasts = std::make_shared<PVLToastCoordinator>(std::weak_ptr<NSWindow>());
  std::vector<std::string> asked;
};

class PlainPage : public VLSettingItemViewController {};
class PlainTab : public VLSettingPageTab<PlainPage> {};

// Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. The
// caller must unregister the tab, since the registry is shared.
std::shared_ptr<PlainTab> registeredTab(VLSettingTabID id) {
  auto tab = std::make_shared<PlainTab>();
  EXPECT_TRUE(tab->registerWithTabID(id, "Plain", 5000, 0, false, 0, resourceSvgImage("iconSettingsGeneral"),
                                     resourceSvgImage("iconSettingsGeneral_s")));
  return tab;
}
}  // namespace

TEST(WindowSeamTest, TabsAndPagesAskTheWindowTheyWereHanded) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  auto registry = VLSettingTabRegisterCenter::shared();
  auto window = std::make_shared<FakeWindow>();
  auto early = registeredTab(9001);  // registered before the window is handed over
  // With one tab registered on each side of this call, the loop below shows that the order of
  // registration and handover does not matter.
  registry->setSettingWindow(window);
  auto late = registeredTab(9002);

  for (auto tab : {early, late}) {
    SCOPED_TRACE(tab->info()->tabID());
    tab->createItem();
    EXPECT_EQ(tab->item()->settingMgr(), window);
    // Selection and showing are taken apart: a visible window without this page selected is not
    // enough, and a selected page stops showing once the window is hidden.
    window->selected = nullptr;
    window->visible = true;
    EXPECT_FALSE(tab->isSelected());
    window->selected = tab->item();
    EXPECT_TRUE(tab->isSelected());
    EXPECT_TRUE(tab->isShowing());
    window->visible = false;
    EXPECT_FALSE(tab->isShowing());

    window->reloads.clear();
    tab->setVisible(true, nullptr, true);
    tab->setVisible(false, nullptr, false);
    tab->setTrail(1, true);
    tab->setTrail(1, true);  // unchanged: no rebuild
    tab->setTrail(2, false);
    // Five calls leave just two entries, a forced rebuild followed by an unforced one. Comparing
    // the whole list also catches a rebuild too many.
    EXPECT_EQ(window->reloads, (std::vector<bool>{true, false}));
  }

  // Held weakly: once the window goes, the tabs answer as with no window.
  window.reset();
  EXPECT_FALSE(late->isSelected());
  EXPECT_FALSE(late->isShowing());
  EXPECT_EQ(late->item()->settingMgr(), nullptr);
  // Has no window left to rebuild and must simply return.
  late->setVisible(true, nullptr, true);
  early->unregister();
  late->unregister();
}

// Each case triggers one action and then looks for its single effect on the fake, either a request
// for a tab or a toast.
TEST(WindowSeamTest, ItemControllersAndManagersAskTheRoutersWindow) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  auto window = std::make_shared<FakeWindow>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingWindow>(window);

  struct Case {
    const char* who;
    std::function<void()> act;
    const char* asked;  // nullptr: a toast
  };
  const Case cases[] = {
      {"audio controller", [] { VLAuidoSettingController::create()->showAccountSettingTab(); }, "tab 14"},
      {"encryption manager", [] { VLEncryptIdentifyMgr::shared()->vlDidActiveNotification(nullptr); }, "tab 14"},
      {"accessibility controller",
       [] {
         VUIClientSettingEventParam alertsRestored{165, {}, {}};
         std::make_shared<VLAccessibilitySettingController>()->onSettingUIEvent(&alertsRestored);
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    // The fake is shared by the cases, so both records are emptied first; otherwise the second
    // "tab 14" would be appended to the first.
    window->asked.clear();
    window->toasts->removeAllToasts();
    c.act();
    if (c.asked) {
      EXPECT_EQ(window->asked, std::vector<std::string>{c.asked});
    } else {
      EXPECT_EQ(window->toasts->toasts().size(), 1u);
    }
  }
}
