/*
 * Follows the realistic-avatar events from each process's service to a target registered with
 * VLRouterCenter. The targets turn each callback into one short line of text, which the tests
 * compare with the expected one. For each process one test sends the events singly, and another
 * finishes long work and checks the helper's state as well as the order of the callbacks. Events
 * bound for the main thread wait until env.runUntilIdle() runs its queue, so a comparison made
 * before that expects an empty list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dispatch/Dispatch.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLSTRealisticAvatarProtocol.h"
#include "RealisticAvatarCopies.h"
#include "Starling/VLRouterCenter.h"
#include "ps/IPSVideoConfigSink.h"
#include "ps/IPSVideoDeviceMgrSink.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

namespace {

using Calls = std::vector<std::string>;

// One format serves the ids of both processes, for avatars and elements alike: type 7, index 1
// reads "7 1".
std::string ids(std::int32_t type, std::int32_t index) { return std::to_string(type) + " " + std::to_string(index); }

// What reaches a target, and whether all of it came on the main thread.
struct Heard {
  Calls calls;
  // Clearing calls between rows leaves this flag alone, so a single callback off the main thread
  // marks the whole test.
  bool offMain = false;
  // Runs on whichever thread delivers the callback and takes no lock, so calls may be read only
  // after that delivery has finished.
  void add(std::string call) {
    offMain = offMain || !NSThread::isMainThread();
    calls.push_back(std::move(call));
  }
};

// Records the meeting's protocol. Numbers and flags go through std::to_string, so true reads as 1
// and a negative error code keeps its sign.
class MeetingTarget : public NSObject, public VLRealisticAvatarProtocol {
 public:
  void onBioInfoVerifyStatusChanged(
      const tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED& s) override {
    // One entry of faceStatus is part of the text, to show that the array's contents arrive along
    // with the status value.
    heard.add("status " + std::to_string(s.verifyStatus) + " " + std::to_string(s.faceStatus[8]));
  }
  void onBioInfoVerifyInternalError(
      const tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_INTERNAL_ERROR& e) override {
    heard.add("error " + std::to_string(e.errorCode));
  }
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const AvatarId& id) override {
    heard.add("generated " + std::to_string(result) + " " + ids(id.type, id.index));
  }
  void onPhotorealisticAvatarDownloaded(std::uint32_t result, const AvatarId& id) override {
    heard.add("downloaded " + std::to_string(result) + " " + ids(id.type, id.index));
  }
  void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override {
    heard.add("style " + std::to_string(result));
  }
  void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result,
                                                      const velt_data::Custom3DAvatarElementId& id) override {
    heard.add("garment " + std::to_string(result) + " " + ids(id.type, id.index));
  }
  void onPhotorealisticAvatarImageModerationChecked() override { heard.add("moderation"); }
  void onUploadPhotorealisticAvatarPhoto(bool success) override { heard.add("upload " + std::to_string(success)); }
  void onVideoModelDownloaded(bool success) override { heard.add("model " + std::to_string(success)); }
  void onPhotorealisticAvatarElementDataBaseUpdated() override { heard.add("elements"); }
  void onPhotorealisticAvatarDataBaseUpdated() override { heard.add("avatars"); }
  void closeAIAvatarCreatingWindowIfNeed() override { heard.add("close"); }

  Heard heard;
};

// Counterpart for the settings service, with ps types in the arguments. It has no line for a
// downloaded avatar, which this process announces by notification, nor for closing the window; its
// other texts have the same form as the meeting's, so the expected lines read alike.
class MainTarget : public NSObject, public VLSTRealisticAvatarProtocol {
 public:
  void onGeneratePhotorealisticAvatar(std::uint32_t result, const ps::AvatarId& id) override {
    heard.add("generated " + std::to_string(result) + " " + ids(id.type, id.index));
  }
  void onPhotorealisticAvatarDataBaseUpdated() override { heard.add("avatars"); }
  void onPhotorealisticAvatarElementDataBaseUpdated() override { heard.add("elements"); }
  void onPhotorealisticAvatarPreviewStyleDownloaded(std::uint32_t result) override {
    heard.add("style " + std::to_string(result));
  }
  void onPhotorealisticAvatarPreviewGarmentDownloaded(std::uint32_t result, const ps::PS3dAvatarElement& id) override {
    heard.add("garment " + std::to_string(result) + " " + ids(id.type, id.index));
  }
  void onPhotorealisticAvatarImageModerationChecked() override { heard.add("moderation"); }
  void onUploadPhotorealisticAvatarPhoto(bool success) override { heard.add("upload " + std::to_string(success)); }
  void onVideoModelDownloaded(bool success) override { heard.add("model " + std::to_string(success)); }
  void onBioInfoVerifyStatusChanged(const ps::PSBioInfoVerifyStatusInfo& s) override {
    heard.add("status " + std::to_string(s.verifyStatus) + " " + std::to_string(s.faceStatus[8]));
  }
  void onBioInfoVerifyInternalError(const ps::PSBioInfoVerifyErrorInfo& e) override {
    heard.add("error " + std::to_string(e.errorCode));
  }

  Heard heard;
};

using MeetingRealisticEventsTest = RealisticAvatarCopyTest<MeetingRACopy>;

TEST_F(MeetingRealisticEventsTest, EachEventReachesARegisteredTargetAsTheMeetingPostsIt) {
  auto target = std::make_shared<MeetingTarget>();
  VLRouterCenter::shared().registerTartget<VLRealisticAvatarProtocol>(target);
  tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED status;
  // The lambda in the first row copies this block, so it must be filled in before the table is
  // built.
  status.verifyStatus = 3;
  status.faceStatus[8] = true;
  struct Row {
    // The event is run against the protocol when the meeting delivers it; heard is the one line
    // the target must then hold.
    std::function<void(VLRealisticAvatarProtocol&)> event;
    std::string heard;
  };
  const std::vector<Row> rows = {
      {[=](auto& t) { t.onBioInfoVerifyStatusChanged(status); }, "status 3 1"},
      {[](auto& t) {
         t.onBioInfoVerifyInternalError({nullptr, -7});
       },
       "error -7"},
      {[](auto& t) {
         t.onGeneratePhotorealisticAvatar(1, {1, 4});
       },
       "generated 1 1 4"},
      {[](auto& t) {
         t.onPhotorealisticAvatarDownloaded(0, {2, 3});
       },
       "downloaded 0 2 3"},
      {[](auto& t) { t.onPhotorealisticAvatarPreviewStyleDownloaded(1); }, "style 1"},
      {[](auto& t) {
         t.onPhotorealisticAvatarPreviewGarmentDownloaded(2, {7, 1});
       },
       "garment 2 7 1"},
      {[](auto& t) { t.onPhotorealisticAvatarImageModerationChecked(); }, "moderation"},
      {[](auto& t) { t.onUploadPhotorealisticAvatarPhoto(true); }, "upload 1"},
      {[](auto& t) { t.onVideoModelDownloaded(false); }, "model 0"},
      {[](auto& t) { t.onPhotorealisticAvatarElementDataBaseUpdated(); }, "elements"},
      {[](auto& t) { t.onPhotorealisticAvatarDataBaseUpdated(); }, "avatars"},
      {[](auto& t) { t.closeAIAvatarCreatingWindowIfNeed(); }, "close"},
  };
  for (const auto& row : rows) {
    // Each row starts from an empty list, so the comparison also fails if an event arrives twice
    // or sets off another.
    target->heard.calls.clear();
    // Posting just queues the event: the list is still empty afterwards and gains its line when
    // the main queue runs.
    egret_controls::postRealisticAvatarEvent(row.event);
    EXPECT_EQ(target->heard.calls, Calls{}) << "before the main queue ran: " << row.heard;
    env.runUntilIdle();
    EXPECT_EQ(target->heard.calls, Calls{row.heard});
  }
  EXPECT_FALSE(target->heard.offMain);

  // From a thread of the meeting's own the target hears it there.
  target->heard.calls.clear();
  // Passing true posts from another thread. That path does not go through the main queue, so the
  // test waits for the dispatch pool instead of running env; without the wait the check could come
  // before the call.
  egret_controls::postRealisticAvatarEvent([](auto& t) { t.closeAIAvatarCreatingWindowIfNeed(); }, true);
  DispatchWaitForPoolIdle();
  EXPECT_EQ(target->heard.calls, Calls{"close"});
  EXPECT_TRUE(target->heard.offMain);
}

TEST_F(MeetingRealisticEventsTest, LongWorkEndsInTheStateThenTheEvent) {
  auto target = std::make_shared<MeetingTarget>();
  VLRouterCenter::shared().registerTartget<VLRealisticAvatarProtocol>(target);
  // The garment preview and the model start out downloading, so the finish calls below have work
  // to complete.
  ASSERT_TRUE(MeetingRACopy::seed(
      {{"garments", {{{"type", 7}, {"index", 1}, {"preview", "downloading"}}}}, {"model", "downloading"}}));
  auto& h = helper();
  velt_data::Custom3DAvatarElementId garment{7, 1};
  AvatarId id;
  // The helper writes the new avatar's id into id; with no avatars seeded it is type 1, index 1,
  // the "1 1" in the expected text.
  ASSERT_TRUE(h.generateAvatarWithFileId("gf", &id));
  egret_controls::finishGarmentPreviewDownload(garment, 1);
  egret_controls::finishStylePreviewDownload(1);
  egret_controls::finishPhotoUpload(false);
  egret_controls::finishAvatarGeneration(1, id);
  egret_controls::finishVideoModelDownload(true);
  env.runUntilIdle();
  EXPECT_EQ(target->heard.calls, (Calls{"garment 1 7 1", "style 1", "upload 0", "generated 1 1 1", "model 1"}));
  // The helper's own answers must have moved too: the garment seeded as downloading now counts as
  // downloaded and no longer as downloading.
  EXPECT_TRUE(h.isGarmentPreviewDownloaded(&garment));
  EXPECT_FALSE(h.isGarmentPreviewDownloading(&garment));
  ASSERT_NE(h.getAvatarById(&id), nullptr);
  EXPECT_EQ(h.getAvatarById(&id)->status, 10);
  EXPECT_TRUE(h.isVideoModelDownloaded());
}

using MainRealisticEventsTest = RealisticAvatarCopyTest<MainRACopy>;

// The service calls its sinks on its own thread; targets hear on the main one.
TEST_F(MainRealisticEventsTest, EachCallbackReachesARegisteredTargetOnTheMainThread) {
  // The service's app is brought up before anything is fired; ASSERT ends the test here if there
  // is none.
  ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  auto target = std::make_shared<MainTarget>();
  VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(target);
  using Store = ps::IPSVideoPhotorealisticAvatarConfigSink;
  ps::PSBioInfoVerifyStatusInfo status;
  status.verifyStatus = 2;
  status.faceStatus[8] = true;
  struct Row {
    // Takes no target, unlike the meeting's row: it calls the service's sinks, and the event has
    // to find the registered target by itself.
    std::function<void()> fire;
    std::string heard;
  };
  // The rows go in at three different sinks, for the avatar store, the video settings and the
  // video devices, yet come out at one target. The upload result is a number at the sink and a
  // bool at the target: 2 does not count as success, so the text is "upload 0".
  const std::vector<Row> rows = {
      {[] { ps_controls::fireSinks<Store>([](auto& s) {
              s.OnGeneratePhotorealisticAvatar(0, {1, 2});
            }); },
       "generated 0 1 2"},
      {[] { ps_controls::fireSinks<Store>([](auto& s) { s.OnPhotorealisticAvatarDataBaseUpdated(); }); }, "avatars"},
      {[] { ps_controls::fireSinks<Store>([](auto& s) { s.OnPhotorealisticAvatarElementDataBaseUpdated(); }); },
       "elements"},
      {[] { ps_controls::fireSinks<Store>([](auto& s) { s.OnPhotorealisticAvatarPreviewStyleDownloaded(1); }); },
       "style 1"},
      {[] {
         ps_controls::fireSinks<Store>([](auto& s) { s.OnPhotorealisticAvatarPreviewGarmentDownloaded(1, {7, 2}); });
       },
       "garment 1 7 2"},
      {[] { ps_controls::fireSinks<Store>([](auto& s) { s.OnPhotorealisticAvatarImageModerationChecked(); }); },
       "moderation"},
      {[] { ps_controls::fireSinks<Store>([](auto& s) { s.OnUploadPhotorealisticAvatarPhoto(2); }); }, "upload 0"},
      {[] {
         ps_controls::fireSinks<ps::IPSVideoConfigSink>([](auto& s) { s.OnVideoModelDownloaded(1, "3dgs_avatar", 1); });
       },
       "model 1"},
      {[=] {
         // Both lambdas capture the status by value. The camera id passed beside it is not part of
         // what the target receives.
         ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
             [=](auto& s) { s.OnBioInfoVerifyStatusChanged(kRACamera, status); });
       },
       "status 2 1"},
      {[] {
         ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>([](auto& s) {
           s.OnBioInfoVerifyInternalError(kRACamera, {nullptr, 5});
         });
       },
       "error 5"},
  };
  for (const auto& row : rows) {
    target->heard.calls.clear();
    row.fire();
    // Nothing may reach the target from the service's own thread; the call waits for the main
    // queue.
    EXPECT_EQ(target->heard.calls, Calls{}) << "on the service thread: " << row.heard;
    env.runUntilIdle();
    EXPECT_EQ(target->heard.calls, Calls{row.heard});
  }
  EXPECT_FALSE(target->heard.offMain);
}

TEST_F(MainRealisticEventsTest, LongWorkEndsInTheStateThenTheCallbacks) {
  ASSERT_NE(VLPSMgr::appMgrForScene(VLPSSceneDefault)->ensurePSApp(), nullptr);
  auto target = std::make_shared<MainTarget>();
  VLRouterCenter::shared().registerTartget<VLSTRealisticAvatarProtocol>(target);
  nlohmann::json downloaded;
  // The finished avatar download is announced by this notification, not through the protocol. The
  // lambda holds downloaded by reference, so the observer must be removed before the test's locals
  // go away.
  NSNotificationCenter::defaultCenter().addObserver(this, "kCustom3DAvatarAllElementsInAvatarDownloaded", nullptr,
                                                    [&](const NSNotification& n) { downloaded = n.userInfo; });
  // Unlike in the meeting's test, the preview starts out missing, so its download has to be
  // requested before it can be finished.
  ASSERT_TRUE(MainRACopy::seed({{"garments", {{{"type", 7}, {"index", 1}, {"preview", "missing"}}}}}));
  auto& h = helper();
  velt_data::Custom3DAvatarElementId garment{7, 1};
  h.downloadGarmentPreview(&garment);
  EXPECT_TRUE(h.isGarmentPreviewDownloading(&garment));
  ps::AvatarId id;
  ASSERT_TRUE(h.generateAvatarWithFileId("gf", &id));
  ps_controls::finishGarmentPreviewDownload(garment, 1);
  ps_controls::finishStylePreviewDownload(0);
  ps_controls::finishPhotoUpload(true);
  ps_controls::finishAvatarGeneration(1, id);
  ps_controls::finishVideoModelDownload(true);
  // This finish adds no line to the target's calls; its result and the avatar's id turn up in the
  // notification's userInfo.
  ps_controls::finishRealisticAvatarDownload(1, id);
  env.runUntilIdle();
  // Removal comes after the queue has run, or the notification could be missed.
  NSNotificationCenter::defaultCenter().removeObserver(this);
  EXPECT_EQ(target->heard.calls, (Calls{"garment 1 7 1", "style 0", "upload 1", "generated 1 1 1", "model 1"}));
  EXPECT_EQ(downloaded, (nlohmann::json{{"result", 1}, {"type", 1}, {"index", 1}}));
  EXPECT_TRUE(h.isGarmentPreviewDownloaded(&garment));
  ASSERT_NE(h.getAvatarById(&id), nullptr);
  EXPECT_TRUE(h.isVideoModelDownloaded());
  EXPECT_FALSE(h.isVideoModelDownloading());
}

}  // namespace
