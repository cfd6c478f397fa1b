#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Avatar/Realistic/VLRAEventHook.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"
#include "support/TaskEnvironment.h"

namespace {

class CameraEvents {
 public:
  virtual ~CameraEvents() = default;
  virtual void cameraChanged(const std::string& id) = 0;
};

class Receiver : public NSObject, public CameraEvents {
 public:
  void cameraChanged(const std::string& id) override {
    VLRADeliverOnMain<CameraEvents>(*this, [id](Receiver& self) { self.seen.push_back(id); });
  }
  std::vector<std::string> seen;
};

class EventHookTest : public ::testing::Test {
 protected:
  TaskEnvironment env;
  std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();

  void SetUp() override { VLRouterCenter::shared().registerTartget<CameraEvents>(receiver); }
  void TearDown() override { VLRouterCenter::shared().resetForTesting(); }
  void postFromServiceThread(std::vector<std::string> ids) {
    std::thread service([&] {
      for (const auto& id : ids)
        VLRouterCenter::shared().posterForProtocol<CameraEvents>().post([&](CameraEvents& t) { t.cameraChanged(id); });
    });
    service.join();
  }
};

TEST_F(EventHookTest, OnTheMainThreadTheEventRunsAtOnce) {
  receiver->cameraChanged("front");
  EXPECT_EQ(receiver->seen, std::vector<std::string>{"front"});
}

TEST_F(EventHookTest, AnotherThreadsEventsArriveOnTheMainQueueInOrder) {
  postFromServiceThread({"front", "back", "usb"});
  EXPECT_TRUE(receiver->seen.empty());
  env.runUntilIdle();
  EXPECT_EQ(receiver->seen, (std::vector<std::string>{"front", "back", "usb"}));
}

TEST_F(EventHookTest, AQueuedEventIsDroppedOnceTheReceiverLeftOrIsGone) {
  postFromServiceThread({"front"});
  VLRouterCenter::shared().unregisterTartget<CameraEvents>(receiver.get());
  env.runUntilIdle();
  EXPECT_TRUE(receiver->seen.empty());

  VLRouterCenter::shared().registerTartget<CameraEvents>(receiver);
  postFromServiceThread({"back"});
  std::weak_ptr<Receiver> weak = receiver;
  receiver.reset();
  env.runUntilIdle();
  EXPECT_TRUE(weak.expired());
}

}  // namespace
