#include <gtest/gtest.h>

#include <memory>

#include "Egret/Controls.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Model/VLCloseVirtualEffectsWindow.h"
#include "support/VeltModuleTest.h"

namespace {

template <class Protocol>
class CountingEffects : public Protocol {
 public:
  void closeVirtualEffectsWindow() override { ++closes; }
  int closes = 0;
};

using CloseWindowOfProcessTest = VeltModuleTest;

// The main process's window belongs to the settings-service manager; asking
// the meeting's there would make a second manager and leave the window open.
TEST_F(CloseWindowOfProcessTest, AsksTheManagerOfThisProcess) {
  auto meeting = std::make_shared<CountingEffects<IVLVirtualEffectsMgr>>();
  auto main = std::make_shared<CountingEffects<IVLSTVirtualEffectsMgr>>();
  VLRouterCenter::shared().registerSingletonForProtocol<IVLVirtualEffectsMgr>(meeting);
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSTVirtualEffectsMgr>(main);

  VLCloseVirtualEffectsWindowOfProcess();
  EXPECT_EQ(main->closes, 1);
  EXPECT_EQ(meeting->closes, 0);

  egret_controls::setConfUIPresent(true);
  VLCloseVirtualEffectsWindowOfProcess();
  EXPECT_EQ(main->closes, 1);
  EXPECT_EQ(meeting->closes, 1);
}

}  // namespace
