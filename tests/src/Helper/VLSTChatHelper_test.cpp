#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "App/PTAppControls.h"
#include "App/SimulatedHost.h"
#include "App/VLSidebarLeftTabProtcol.h"
#include "Curlew/CHiveChatSettingDataModel.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSUserDefaults.h"
#include "Helper/VLSTChatHelper.h"
#include "Plover/PolicyStore.h"
#include "Starling/VLRouterCenter.h"
#include "support/VeltModuleTest.h"

namespace {
using Notify = app_controls::NotificationSettingFacts;

class ChatHelperTest : public VeltModuleTest {
 protected:
  // Every notification posted, by name, with its user info.
  void listen(const std::string& name) {
    NSNotificationCenter::defaultCenter().addObserver(this, name, nullptr, [this, name](const NSNotification& n) {
      posted.push_back(name + " " + (n.userInfo.is_null() ? "" : n.userInfo.dump()));
    });
  }
  void TearDown() override {
    NSNotificationCenter::defaultCenter().removeObserver(this);
    VeltModuleTest::TearDown();
  }
  static Notify& store() { return app_controls::notificationSettings(); }
  static std::int32_t policyInt(vpref::vPolicyId id) {
    std::int32_t v = 0;
    Bsk::QueryInt32PolicyValueFromMemory(id, v);
    return v;
  }

  std::vector<std::string> posted;
};
}  // namespace

TEST_F(ChatHelperTest, BounceStatusAndLinkPreviewRoundTripsReachTheAppBridge) {
  listen("BounceApplicationSetting");
  VLSTChatHelper::onBounce(true, 1);
  EXPECT_EQ(NSUserDefaults::standardUserDefaults().integerForKey("BounceApplicationSetting"), 3);
  EXPECT_TRUE(VLSTChatHelper::isBounceOn());
  EXPECT_EQ(VLSTChatHelper::indexOfBounce(), 1);
  VLSTChatHelper::onBounce(false, 1);
  EXPECT_FALSE(VLSTChatHelper::isBounceOn());
  EXPECT_EQ(VLSTChatHelper::indexOfBounce(), 1);
  EXPECT_EQ(posted, (std::vector<std::string>{"BounceApplicationSetting {\"BounceType\":3}",
                                              "BounceApplicationSetting {\"BounceType\":1}"}));

  app_controls::ptAppFacts().goIdleInMinutes = 5;
  VLSTChatHelper::onChangeStatus(0);
  EXPECT_EQ(policyInt(481), 15);
  VLSTChatHelper::onLinkPreview(true);
  EXPECT_TRUE(VLSTChatHelper::isLinkPreviewOn());
  VLSTChatHelper::onGeneralSettingUpdate(100);  // no such setting: nothing sent
  EXPECT_EQ(app_controls::appBridgeEvents(),
            (std::vector<std::string>{"{1, {\"func\":8,\"goIdleInMinutes\":15}, DLEv_Ntf_GeneralSettingUpdate, 0}",
                                      "{1, {\"func\":7,\"showLinkPreview\":true}, DLEv_Ntf_GeneralSettingUpdate, 0}"}));
  // The status change reports the minutes passed in, before 0 becomes 15.
  auto events = app_controls::tracker()->events();
  auto status = std::find_if(events.begin(), events.end(), [](const auto& e) { return e["settingName"] == 77; });
  ASSERT_NE(status, events.end());
  EXPECT_EQ((*status)["oldValue"], "5");
  EXPECT_EQ((*status)["newValue"], "0");
  EXPECT_EQ((*status)["subcategory"], 15);

  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::DeepLinkHandler, false);
  VLSTChatHelper::onLinkPreview(false);
  EXPECT_EQ(app_controls::appBridgeEvents().size(), 2u);
}

TEST_F(ChatHelperTest, OptionsReadTheirDefaultsWithoutTheManagerOrOnAFailedQuery) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, !missing);
    store().queriesFail = !missing;
    EXPECT_EQ(VLSTChatHelper::settingOptionWithStartAtFirstUnreadForChannels(),
              (VLChatSettingOptionFlags{false, true, false, false, false}));
    EXPECT_EQ(VLSTChatHelper::settingOptionWithShowUnreadForChannels(), VLChatSettingOptionFlags{});
    EXPECT_EQ(VLSTChatHelper::settingOptionWithShowUnreadForCMCs(), VLChatSettingOptionFlags{});
    EXPECT_EQ(VLSTChatHelper::receiveNotifyMessagesType(), 1);
    EXPECT_EQ(VLSTChatHelper::indexOfWhenViewingUnread(), 0);
  }
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, true);
  store().queriesFail = false;
  struct Case {
    std::int32_t mode, subMode;
    std::int64_t type;
  };
  for (const auto& c : {Case{2, 0, 2}, Case{1, 4, 1}, Case{1, 3, 0}, Case{0, 4, 0}, Case{5, 0, 0}}) {
    store().options[7] = {0, 1, 1, 1, c.mode, c.subMode};
    EXPECT_EQ(VLSTChatHelper::receiveNotifyMessagesType(), c.type) << c.mode << " " << c.subMode;
  }
  store().options[3] = {1, 1, 1, 1, 0, 0};
  VLSTChatHelper::onWhenViewingUnread(1);
  EXPECT_EQ(store().options[3].hintLineMode, 2);
  EXPECT_EQ(VLSTChatHelper::indexOfWhenViewingUnread(), 1);
}

// A sidebar write is announced whatever the manager answered; the shared
// instance mirrors it into the chat panel, with the writer's notify flag.
TEST_F(ChatHelperTest, SidebarOptionsAreWrittenAnnouncedAndMirrored) {
  auto* model = CHiveChatSettingDataModel::GetInstance();
  VLSTChatHelper::shared();
  listen("kVQSettingSidebarConfigurationChanged");
  VLSTChatHelper::onOneSectionOpened(0);
  EXPECT_EQ(VLSTChatHelper::indexOfOneSectionOpened(), 0);
  EXPECT_EQ(model->oneSectionOpenedIndex.Get(), 0);

  VLSTChatHelper::onSeparateChatsAndChannels(1, true);
  EXPECT_EQ(model->separateChatsAndChannelsIndex.updatesForTesting().back().flag, true);
  store().sidebar[6].mandatory = 1;
  VLSTChatHelper::onSeparateChatsAndChannels(2, false);  // only 1 means separate
  EXPECT_EQ(store().sidebar[6].value, 0);
  EXPECT_FALSE(VLSTChatHelper::isEnableSeparateChatsAndChannels());
  using Update = vui::StateUpdate<int>;
  EXPECT_EQ(model->separateChatsAndChannelsIndex.updatesForTesting(),
            (std::vector<Update>{{1, true, true}, {0, false, true}}));
  EXPECT_EQ(model->separateChatsAndChannelsEnabled.updatesForTesting().back(),
            (vui::StateUpdate<bool>{false, false, true}));

  store().sidebarWriteResult = 0;
  EXPECT_FALSE(VLSTChatHelper::setSidebarConfigurationOptionWithType(5, true, true));
  EXPECT_EQ(posted.back(), "kVQSettingSidebarConfigurationChanged {\"notify\":1,\"type\":5}");
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::NotificationSettingMgr, false);
  EXPECT_FALSE(VLSTChatHelper::setSidebarConfigurationOptionWithType(5, true, true));
  EXPECT_EQ(posted.size(), 4u);  // no manager: no announcement
}

TEST_F(ChatHelperTest, TabCountTypesReadBackAsTheIndexWritten) {
  auto bar = app_controls::sidebarLeftTab();
  for (std::int32_t index : {0, 1, 2}) {
    VLSTChatHelper::onTabCountType(index, "chat");
    EXPECT_EQ(VLSTChatHelper::getTabCountTypeWithIdentifier("chat"), index);
  }
  EXPECT_EQ(bar->getTabCountTypeWithTabIdentifier("chat"), 4);
  EXPECT_EQ(bar->badgeChanges.size(), 3u);
  bar->setTabCountTypeWithTabIdentifier("phone", 2);
  EXPECT_EQ(VLSTChatHelper::getTabCountTypeWithIdentifier("phone"), 0);

  // The side bar's listeners refresh the separate-chats states.
  auto* model = CHiveChatSettingDataModel::GetInstance();
  VLSTChatHelper::shared();
  store().sidebar[6].value = 1;
  bar->fireAllTabInfoUpdated();
  EXPECT_EQ(model->separateChatsAndChannelsIndex.Get(), 1);
  EXPECT_TRUE(model->separateChatsAndChannelsEnabled.Get());
}

TEST_F(ChatHelperTest, MuteInCallWritesOnlyAfterAReadAndIsAnnounced) {
  listen("MuteNotifications");
  VLSTChatHelper::onMuteNoti(true);
  EXPECT_EQ(store().inCallMute, 1);
  store().inCallMuteReadFails = true;
  EXPECT_FALSE(VLSTChatHelper::settingMuteNoticeInCall(false));
  EXPECT_EQ(store().inCallMute, 1);
  EXPECT_EQ(posted, std::vector<std::string>{"MuteNotifications "});
}
