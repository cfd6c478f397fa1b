#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Avatar/Realistic/VLRAEventHook.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLVideoEventProtocol.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "SettingsServiceClient/VLPSVideoStatusProtocol.h"
#include "src/Avatar/RealisticAvatarCopies.h"

namespace {

// A page that follows the camera, as the photo and likeness pages do: the
// default camera's change of the video sinks, and the relay's selected camera.
class CameraPage : public NSObject, public VLPSVideoStatusProtocol, public VLVideoEventProtocol {
 public:
  void psVideoDeviceChanged() override {
    VLRADeliverOnMain<VLPSVideoStatusProtocol>(*this, [](CameraPage& page) { page.heard("device changed"); });
  }
  void onCameraSelectedChanged() override {
    VLRADeliverOnMain<VLVideoEventProtocol>(*this, [](CameraPage& page) { page.heard("camera selected"); });
  }
  void heard(std::string event) {
    offMain = offMain || !NSThread::isMainThread();
    events.push_back(std::move(event));
  }
  std::vector<std::string> events;
  bool offMain = false;
};

using EventHookSourcesTest = RealisticAvatarCopyTest<MainRACopy>;

// Both are posted at once on the service's thread; the page hears them on
// the main thread, in order, and not once it has left.
TEST_F(EventHookSourcesTest, TheServicesCameraEventsReachThePageOnTheMainThread) {
  ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  ps_controls::setCameras({{kRACamera, "USB Camera", ""}, {"cam-desk", "Desk Camera", ""}});
  VLDeviceStatusHelper::shared()->startup();
  auto page = std::make_shared<CameraPage>();
  auto& router = VLRouterCenter::shared();
  router.registerTartget<VLPSVideoStatusProtocol>(page, VLPSMgr::sceneContextForScene(VLPSSceneDefault).get());
  router.registerTartget<VLVideoEventProtocol>(page);

  ps_controls::changeDefaultCamera("cam-desk");
  ps_controls::drainServiceThread();
  EXPECT_TRUE(page->events.empty());
  env.runUntilIdle();
  // In arrival order: the relay, registered first, posted its event before the page heard the sinks'.
  EXPECT_EQ(page->events, (std::vector<std::string>{"camera selected", "device changed"}));
  EXPECT_FALSE(page->offMain);

  page->events.clear();
  ps_controls::changeDefaultCamera(kRACamera);
  ps_controls::drainServiceThread();
  router.unregisterTartget<VLPSVideoStatusProtocol>(page.get());
  router.unregisterTartget<VLVideoEventProtocol>(page.get());
  env.runUntilIdle();
  EXPECT_TRUE(page->events.empty());
}

}  // namespace
