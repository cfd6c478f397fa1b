#pragma once

#include <memory>
#include <type_traits>

#include "Base/VLSingleton.h"
#include "SettingAPI/TabProtocols/IVLSettingBuiltInTab.h"
#include "SettingDialog/Registry/VLSettingBaseTab.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

struct VLSettingPage;

// The tab of a built-in page whose tab does nothing of its own: it shows a
// page of class Page and is reached through Protocol. It registers with its
// row of the page table, which its row's load hands it; a Page with a static
// isVisible() gives it its visibility rule. A page other code never names
// keeps the default protocol and the router keys its tab by the tab's class.
template <class Page, class Protocol = IVLSettingBuiltInTab>
class VLSettingBuiltInPageTab : public VLSettingPageTab<Page>, public Protocol {
 public:
  using RouterKey =
      std::conditional_t<std::is_same_v<Protocol, IVLSettingBuiltInTab>, VLSettingBuiltInPageTab, Protocol>;

  static std::shared_ptr<VLSettingBuiltInPageTab> shared() { return VLSingleton<VLSettingBuiltInPageTab>::shared(); }

  // The row's load: remembers the row and binds the tab in the router.
  static void load(const VLSettingPage& row) {
    row_ = &row;
    VLRouterCenter::shared().registerProtocolsForClass<RouterKey>(VLClass<VLSettingBuiltInPageTab>{});
  }
  // The row's tab, from the router.
  static std::shared_ptr<IVLSettingBaseTab> instance() {
    return VLRouterCenter::shared().singletonForProtocol<RouterKey>();
  }
  static void registerAtStartUp() {
    if (auto tab = VLRouterCenter::shared().singletonForProtocol<RouterKey>()) tab->registerTab();
  }

  void registerTab() override {
    if constexpr (requires { Page::isVisible(); })
      VLSettingRegisterBuiltInTab(*this, row_, [](VLSettingTabID) { return Page::isVisible(); });
    else
      VLSettingRegisterBuiltInTab(*this, row_);
  }

 private:
  static inline const VLSettingPage* row_ = nullptr;
};
