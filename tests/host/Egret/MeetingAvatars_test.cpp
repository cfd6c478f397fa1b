/*
 * Plays finished avatar downloads and changes of meeting facts through egret_controls and checks
 * how they reach the module. Downloads set a readiness that the video interface reports, and are
 * announced on the main queue as notifications or router callbacks. The session facts are read
 * through helper objects and go back to their defaults on reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Egret/Controls.h"
#include "Egret/IBskVideoAPI.h"
#include "Egret/IVLConfReactionsMgr.h"
#include "Egret/IVLMTRouterCenter.h"
#include "Egret/VLConfHelper.h"
#include "Egret/VLConfSession.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "Egret/VQConfHelper.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
// Registered with the router under the protocol, which is how the model download finds it.
class RealisticEvents : public NSObject, public VLRealisticAvatarProtocol {
 public:
  void onVideoModelDownloaded(bool success) override { heard.push_back(success); }
  std::vector<bool> heard;
};

class MeetingAvatarsTest : public VeltModuleTest {
 protected:
  void SetUp() override {
    VeltModuleTest::SetUp();
    // The video interface is handed out only while a meeting is present, so this comes before the
    // tests ask for it.
    egret_controls::setMeetingPresent(true);
    for (const char* name :
         {"kCustom3DAvatarAllElementsInAvatarDownloaded", "kCustom3DAvatarAllElementsInDefaultComponentDownloaded"})
      NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this](const NSNotification& note) {
        // Name and user info are joined into one string, so a single comparison covers both. The
        // expected text has the JSON keys in alphabetical order.
        notes.push_back(note.name + note.userInfo.dump());
      });
  }
  void TearDown() override {
    // The block above captures this, so it has to be removed before the fixture is destroyed.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    VeltModuleTest::TearDown();
  }
  std::vector<std::string> notes;
};
}  // namespace

TEST_F(MeetingAvatarsTest, FinishedDownloadsPostTheirNotesOnTheMainQueue) {
  auto* data = VLConfHelper::getVideoApi()->GetCustomAvatarDataAPI();
  // The arguments are type, index and result, as the expected notes show: 1, 2, 0 arrives as index
  // 2, result 0, type 1.
  egret_controls::finishCustomAvatarDownload(1, 2, 0);
  egret_controls::finishCustomAvatarDownload(1, 3, 1);
  egret_controls::finishDefaultComponentDownload(1);
  // Nothing is posted inside the finishing call; the notes come only when the queue runs.
  EXPECT_TRUE(notes.empty());
  env.runUntilIdle();
  EXPECT_EQ(notes,
            (std::vector<std::string>{R"(kCustom3DAvatarAllElementsInAvatarDownloaded{"index":2,"result":0,"type":1})",
                                      R"(kCustom3DAvatarAllElementsInAvatarDownloaded{"index":3,"result":1,"type":1})",
                                      R"(kCustom3DAvatarAllElementsInDefaultComponentDownloaded{"result":1})"}));
  // Readiness follows the result per type and index: {1, 2} ended with 0 and is not ready, {1, 3}
  // ended with 1 and is.
  EXPECT_EQ(data->IsCustom3DAvatarDataReady({1, 2}), 0);
  EXPECT_EQ(data->IsCustom3DAvatarDataReady({1, 3}), 1);
  EXPECT_EQ(data->IsDefaultComponentReady(), 1);

  auto events = std::make_shared<RealisticEvents>();
  VLRouterCenter::shared().registerTartget<VLRealisticAvatarProtocol>(events);
  egret_controls::finishVideoModelDownload(true);
  env.runUntilIdle();
  EXPECT_EQ(events->heard, std::vector<bool>{true});
  EXPECT_EQ(VLConfHelper::getVideoApi()->IsVideoModelDownloaded("3dgs_avatar"), 1);
}

TEST_F(MeetingAvatarsTest, SessionFactsTheKeepFlagAndReactionsResetWithTheMeeting) {
  // Fetched once and used before and after the reset, so it has to read the current facts each
  // time and not keep a copy.
  auto helper = VLConfSession::defaultSession()->vqConfHelper();
  EXPECT_EQ(helper->getHostJoinVak(), "");
  egret_controls::setHostJoinVak("token");
  egret_controls::setMultiJoinSubProcess(true);
  EXPECT_EQ(helper->getHostJoinVak(), "token");
  // Asked through the shared helper here and the session's helper below; both report the same
  // fact.
  EXPECT_TRUE(VQConfHelper::sharedConfHelper()->IsMultiJoinSubProcess());

  auto* api = VLConfHelper::getVideoApi();
  api->Set3DAvatarSettingPersist(true);
  EXPECT_EQ(api->Is3DAvatarSettingPersist(0), 1);

  egret_controls::setConfUIPresent(true);
  auto meeting = VLRouterCenter::shared().singletonForProtocol<IVLMTRouterCenter>();
  ASSERT_NE(meeting->reactionsMgr(), nullptr);
  meeting->reactionsMgr()->cleanBRBIfNeeded();
  EXPECT_EQ(egret_controls::brbCleanCount(), 1);

  // One call clears the join token, the process flag, the persist flag and the clean count.
  egret_controls::reset();
  EXPECT_EQ(helper->getHostJoinVak(), "");
  EXPECT_FALSE(helper->IsMultiJoinSubProcess());
  EXPECT_FALSE(egret_controls::avatarSettingPersist());
  EXPECT_EQ(egret_controls::brbCleanCount(), 0);
}
