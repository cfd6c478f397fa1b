#pragma once

#include <memory>
#include <type_traits>

#include "Helper/VLSingleton.h"
#include "SettingDialog/TabProtocols/IVLSettingBuiltInTab.h"
#include "SettingDialog/VLSettingBaseTab.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

struct VLSettingPage;

// The tab of a built-in page whose tab does nothing of its own: it shows a
// page of class Page and is reached through Protocol. It registers with its
// row of the page table, which its row's load hands it; a Page with a static
// isVisible() gives it its visibility rule. A page other code never names
// keeps the default protocol and is reached through its row alone.
template <class Page, class Protocol = IVLSettingBuiltInTab>
class VLSettingBuiltInPageTab : public VLSettingPageTab<Page>, public Protocol {
 public:
  static constexpr bool kHasOwnProtocol = !std::is_same_v<Protocol, IVLSettingBuiltInTab>;

  static std::shared_ptr<VLSettingBuiltInPageTab> shared() { return VLSingleton<VLSettingBuiltInPageTab>::shared(); }

  // The row's load: remembers the row and binds the tab's protocol.
  static void load(const VLSettingPage& row) {
    row_ = &row;
    if constexpr (kHasOwnProtocol)
      VLRouterCenter::shared().registerProtocolsForClass<Protocol>(VLClass<VLSettingBuiltInPageTab>{});
  }
  // The row's tab: the router's singleton of the protocol, or the tab's own.
  static std::shared_ptr<IVLSettingBaseTab> instance() {
    if constexpr (kHasOwnProtocol)
      return VLRouterCenter::shared().singletonForProtocol<Protocol>();
    else
      return shared();
  }
  static void registerAtStartUp() {
    if constexpr (kHasOwnProtocol) {
      if (auto tab = VLRouterCenter::shared().singletonForProtocol<Protocol>()) tab->registerTab();
    } else {
      shared()->registerTab();
    }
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
