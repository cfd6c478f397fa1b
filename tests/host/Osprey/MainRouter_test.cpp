/*
 * Follows a two-step lookup by protocol: the shared center yields the router, and the router
 * yields the tab managers, which answer with what osprey_controls was given. The center is shared,
 * so the test starts by expecting no router and removes its own at the end.
 */
#include <gtest/gtest.h>

#include "Osprey/Controls.h"
#include "Osprey/IVLMainTabsMgr.h"
#include "Osprey/IVLMiniTabsMgr.h"
#include "Osprey/IVLPTRouterCenter.h"
#include "Starling/VLRouterCenter.h"

TEST(MainRouterTest, HandsOutTheTabManagersItIsGiven) {
  EXPECT_EQ(VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>(), nullptr);
  osprey_controls::installMainRouter(true);
  auto router = VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>();
  ASSERT_NE(router, nullptr);

  osprey_controls::setCurrentTabID("Hive Chat");
  auto mini = router->singletonForProtocol<IVLMiniTabsMgr>();
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(mini->getCurrentTabID(), "Hive Chat");
  mini->resetTabItemsOrderToDefault();
  EXPECT_EQ(osprey_controls::resetTabItemsOrderCount(), 1);

  osprey_controls::setMgrIdentifier(128, "Meetings");
  osprey_controls::setArrangedTabItems({{"Meetings", "Meetings"}, {std::nullopt, "Apps"}});
  auto main = router->singletonForProtocol<IVLMainTabsMgr>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->vlIdentifierOfMgrWithType(128), "Meetings");
  // Type 128 alone was given an identifier; another type answers nullopt, not an empty string.
  EXPECT_EQ(main->vlIdentifierOfMgrWithType(1), std::nullopt);
  EXPECT_EQ(main->arrangedTabItems().size(), 2u);

  // The router stays installed here and loses just this manager.
  osprey_controls::setMiniTabsMgrPresent(false);
  EXPECT_EQ(router->singletonForProtocol<IVLMiniTabsMgr>(), nullptr);
  osprey_controls::installMainRouter(false);
  EXPECT_EQ(VLRouterCenter::shared().singletonForProtocol<IVLPTRouterCenter>(), nullptr);
}
