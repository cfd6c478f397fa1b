#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "App/SimulatedHost.h"
#include "SettingAPI/TabProtocols/BuiltInTabProtocols.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/EventBridge/VLVUISettingMgr.h"
#include "SettingDialog/Registry/VLSettingPageTable.h"
#include "SettingDialog/Registry/VLSettingTabRegisterCenter.h"
#include "Starling/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "VLModuleLoad.h"
#include "support/TaskEnvironment.h"

namespace {
// Ids the event bridge serves before it looks for a page: copies, versions, search.
const std::set<std::uint32_t> kBridgeOwnIds = {0, 5, 6, 7, 244, 245, 246};
}  // namespace

TEST(PageTableTest, TheNumberingSchemesAgree) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  auto& router = VLRouterCenter::shared();
  auto registry = VLSettingTabRegisterCenter::shared();
  registry->startUp();
  // The host registers these two itself.
  router.singletonForProtocol<IVLSettingNotificationTab>()->registerTab();
  router.singletonForProtocol<IVLSettingRoomsTab>()->registerTab();

  std::set<VLSettingTabID> tabIDs;
  std::set<std::int32_t> panelTypes, meetingTypes, pageTypes, scrollIDs;
  for (const auto& page : VLSettingPages()) {
    SCOPED_TRACE(testing::Message() << "tab " << page.tabID);
    EXPECT_TRUE(tabIDs.insert(page.tabID).second);
    if (page.panelType != VLSettingPanelTypeNone) {
      EXPECT_TRUE(panelTypes.insert(page.panelType).second);
    }
    for (auto m : page.meetingTypes) {
      EXPECT_TRUE(meetingTypes.insert(m).second) << "meeting type " << m;
    }
    for (auto r : page.pageTypes) {
      EXPECT_TRUE(pageTypes.insert(r.pageType).second) << "page type " << r.pageType;
    }
    if (page.scrollToTopID) {
      EXPECT_TRUE(scrollIDs.insert(page.scrollToTopID).second);
    }

    // A searchable panel's events reach a controller or the tab.
    if (page.searchable && page.implementedBy == 0) {
      EXPECT_TRUE(page.makeController || page.relaysEvents);
    }
    if (page.makeController) {
      EXPECT_EQ(page.makeController()->type(), page.itemType);
    }
    // Every item-type look-up answers the row's type.
    EXPECT_EQ(VLVUISettingMgr::controllerTypeFromTabID(page.tabID), page.itemType);
    if (page.panelType != VLSettingPanelTypeNone) {
      EXPECT_EQ(VLVUISettingMgr::controllerTypeFromSettingTabType(page.panelType), page.itemType);
    }
    for (auto m : page.meetingTypes) {
      EXPECT_EQ(VLVUISettingMgr::controllerTypeFromMeetingType(m), page.itemType);
    }

    if (!page.isBuiltIn()) {
      // Another module's page: it binds and registers its own tab.
      EXPECT_FALSE(page.load || page.registerAtStartUp);
      continue;
    }
    // A built-in page is bound by the load list and registered with its record,
    // so each of its page types reaches a registered tab.
    ASSERT_NE(page.load, nullptr);
    auto tab = registry->tabWithTabID(page.tabID);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab, page.tab());
    EXPECT_EQ(tab->info()->DunlinTabType(), page.recordTabType());
    EXPECT_EQ(tab->info()->priority(), page.priority);
  }

  for (std::uint32_t id = 0; id <= 300; ++id) {
    int owners = 0;
    for (const auto& page : VLSettingPages())
      for (const auto& range : page.eventRanges) owners += range.contains(id);
    EXPECT_LE(owners, 1) << "event id " << id;
    if (kBridgeOwnIds.count(id)) {
      EXPECT_EQ(owners, 0) << "event id " << id;
    }
  }
  // Item types that fall back to a tab have exactly one page that takes them.
  for (VLSettingItemType type = VLSettingItemTypeGeneral; type <= VLSettingItemTypeStatistic; ++type) {
    int relays = 0;
    for (const auto& page : VLSettingPages()) relays += page.relaysEvents && page.itemType == type;
    EXPECT_EQ(relays, type == VLSettingItemTypeVideo ? 0 : 1) << "item type " << type;
  }
}

TEST(PageTableTest, EveryBuiltInRowsIconsExistAndItsRowsAreInSideBarOrder) {
  TaskEnvironment env;
  const auto images = starling_controls::resourceDirectory() / "images";
  std::int64_t lastPriority = 0;
  for (const auto& page : VLSettingPages()) {
    if (!page.isBuiltIn()) continue;
    SCOPED_TRACE(page.name);
    for (const char* icon : {page.normalIcon, page.selectedIcon}) {
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(std::filesystem::is_regular_file(images / (std::string(icon) + ".svg"))) << icon;
    }
    EXPECT_GT(page.priority, lastPriority);
    lastPriority = page.priority;
  }
}

TEST(PageTableTest, TheLoadListBindsEveryBuiltInPage) {
  TaskEnvironment env;
  auto& router = VLRouterCenter::shared();
  router.resetForTesting();
  for (const auto& page : VLSettingPages()) {
    EXPECT_EQ(page.tab(), nullptr) << page.tabID;
  }
  VLModuleRunLoads();
  for (const auto& page : VLSettingPages()) {
    EXPECT_EQ(page.tab() != nullptr, page.isBuiltIn()) << page.tabID;
  }
  router.resetForTesting();
  VLModuleRunLoads();
}
