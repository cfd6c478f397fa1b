// The built-in tabs' hooks: the host's registrations and broadcasts, the chat
// settings facade, the panel's events and the recording state, straight
// from the module's facades.

#include <algorithm>
#include <limits>
#include <memory>

#include "App/VLSIPCallHelperProtocol.h"
#include "Curlew/SettingPanelNode.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Dunlin/VuiNSView.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLVideoEventProtocol.h"
#include "IVeltHostTabsHooks.h"
#include "SettingAPI/TabProtocols/IVLSettingNotificationTab.h"
#include "SettingAPI/TabProtocols/IVLSettingRoomsTab.h"
#include "SettingAPI/TabProtocols/IVLSettingVirtualTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingDialog/DunlinImplemented/Recording/VLCloudRecordingGate.h"
#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualViewController.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "SettingDialog/Page/VLSettingItemViewController.h"
#include "SettingDialog/Window/VLSettingMgr.h"
#include "Starling/VLPopupAlertViewController.h"
#include "Starling/VLRouterCenter.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingSettledAfter.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

using Words = std::vector<std::string>;

// A missing word or any other spelling is false, so "true" reads as off.
bool flag(const Words& args, std::size_t i) {
  return i < args.size() && (args[i] == "1" || args[i] == "yes" || args[i] == "on");
}
// A missing, non-numeric or too large word gives 0, so callers can't tell those from a real 0.
// Leading digits are enough for stoi: "12px" gives 12.
int number(const Words& args, std::size_t i) {
  if (i >= args.size()) return 0;
  try {
    return std::stoi(args[i]);
  } catch (...) {
    return 0;
  }
}
std::string text(const Words& args, std::size_t i) { return i < args.size() ? args[i] : std::string(); }

// Where a case takes arguments, it applies them first and then reads the helper, so the state
// shows the result of the change, and a call without arguments is a plain query. Fields that
// belong to other cases keep their defaults.
VeltHostChatState callChat(VeltHostChatCall call, const Words& args) {
  using H = VLSTChatHelper;
  using C = VeltHostChatCall;
  VeltHostChatState s;
  switch (call) {
    case C::Bounce:
      // With just the on/off word given, the index passed is 0.
      if (!args.empty()) H::onBounce(flag(args, 0), number(args, 1));
      s.isBounceOn = H::isBounceOn();
      s.indexOfBounce = H::indexOfBounce();
      break;
    case C::IdleMinutes:
      if (!args.empty()) H::onChangeStatus(number(args, 0));
      s.minutesOfChangeStatus = H::minutesOfChangeStatus();
      break;
    case C::LinkPreview:
      if (!args.empty()) H::onLinkPreview(flag(args, 0));
      s.isLinkPreviewOn = H::isLinkPreviewOn();
      break;
    case C::Sidebar:
      // The first word picks the setting and the second is its index. The optional third word is
      // on unless given: "separate 2" passes (2, true), "separate 2 off" passes (2, false).
      if (args.size() >= 2) {
        if (text(args, 0) == "separate")
          H::onSeparateChatsAndChannels(number(args, 1), args.size() < 3 || flag(args, 2));
        if (text(args, 0) == "one-section") H::onOneSectionOpened(number(args, 1));
      }
      s.indexOfSeparateChatsAndChannels = H::indexOfSeparateChatsAndChannels();
      s.isEnableSeparateChatsAndChannels = H::isEnableSeparateChatsAndChannels();
      s.indexOfOneSectionOpened = H::indexOfOneSectionOpened();
      break;
    case C::Unread:
      // The first word can match one of these three at most. With fewer than two words nothing is
      // changed and the values are just read.
      if (args.size() >= 2 && text(args, 0) == "viewing") H::onWhenViewingUnread(number(args, 1));
      if (args.size() >= 2 && text(args, 0) == "private") H::onUnreadBadgeForPrivate(flag(args, 1));
      if (args.size() >= 2 && text(args, 0) == "cmc") H::onCMCsUnreadCount(flag(args, 1));
      s.indexOfWhenViewingUnread = H::indexOfWhenViewingUnread();
      s.isUnreadBadgeForPrivateShow = H::isUnreadBadgeForPrivateShow();
      s.isCMCsUnreadCountShow = H::isCMCsUnreadCountShow();
      s.receiveNotifyMessagesType = H::receiveNotifyMessagesType();
      break;
    case C::TabCount:
      // The words come as identifier, then type, the reverse of the helper's parameters. With the
      // identifier alone, its current type is read.
      if (args.size() >= 2) H::onTabCountType(number(args, 1), text(args, 0));
      s.getTabCountTypeWithIdentifier = H::getTabCountTypeWithIdentifier(text(args, 0));
      break;
    case C::MuteInCall:
      if (!args.empty()) H::onMuteNoti(flag(args, 0));
      // Nothing is read back here: done says that the call was handled, even when no argument was
      // given.
      s.done = true;
      break;
    case C::Translation:
      if (!args.empty()) H::onTranslationTargetLanguage(number(args, 0));
      s.supportedLanguages = H::supportedLanguages();
      s.indexOfTranslationTargetLanguage = H::indexOfTranslationTargetLanguage();
      break;
    case C::DropThread: {
      // on|off, then the user's answer to the restart alert: confirm or cancel.
      auto helper = H::shared();
      // The toggle has to come before the button press, which answers the alert that the helper
      // holds by then.
      if (!args.empty()) helper->onDropThread(flag(args, 0));
      // Button 0 confirms; any second word other than "confirm" presses button 1. The alert title
      // and the setting are read after the press, so they reflect the answer.
      if (args.size() >= 2) helper->alertViewController()->pressButtonForTesting(text(args, 1) == "confirm" ? 0 : 1);
      s.alert = helper->alertViewController()->alertTitle();
      s.isDropThread = H::isDropThread();
      break;
    }
    case C::BlockedUsers:
      H::onManageBlockUser();
      s.done = true;
      break;
    case C::Enabled:
      s.IMEnabled = H::IMEnabled();
      s.chatEnabled = H::chatEnabled();
      s.settingChatTabVisible = H::settingChatTabVisible();
      s.isEnableShowUserName = H::isEnableShowUserName();
      break;
  }
  return s;
}

// The completion writes to a local through a reference, so it has to run before the load call
// returns. Both the listing and the cleanup below rely on that.
std::vector<ChatChannelStorageData> listedChatSessions() {
  std::vector<ChatChannelStorageData> sessions;
  VLSTChatHelper::loadChatStorageDataWithCompletion([&](const auto& listed) { sessions = listed; });
  return sessions;
}

// Carries out the host's and the user's acts on the built-in tabs. Nearly every method passes its
// answer through VeltSettingSettledAfter; as that answer is an argument, it is computed before the
// helper's own body runs. The class has no fields, so all state lives in the module's shared
// objects.
class TabsHooks final : public IVeltHostTabsHooks {
 public:
  VeltHostShownPage shownPage() override {
    auto mgr = VLSettingMgr::shared();
    auto page = mgr->isWindowLoadedAndVisible() ? mgr->selectedItem() : nullptr;
    auto tab = page ? page->tab() : nullptr;
    auto info = tab ? tab->info() : nullptr;
    VeltHostShownPage shown{page ? page->tabID() : 0, info && info->implementedBy() == 1, std::nullopt};
    // The panel stays nullopt when the view isn't loaded or no subview hosts a settings panel;
    // with several, the last one counts.
    if (page && page->isViewLoaded())
      for (const auto& subview : page->view()->subviews())
        if (auto host = std::dynamic_pointer_cast<VuiNSView>(subview))
          if (auto node = std::dynamic_pointer_cast<SettingPanelNode>(host->rootNode()))
            shown.panel = node->panelName();
    return VeltSettingSettledAfter(shown);
  }

  void registerTab(VeltHostHostTab tab) override {
    auto& router = VLRouterCenter::shared();
    // Any value other than Rooms is taken as the notification tab. If the router has no such
    // singleton, nothing is registered and the caller isn't told.
    if (tab == VeltHostHostTab::Rooms) {
      if (auto rooms = router.singletonForProtocol<IVLSettingRoomsTab>()) rooms->registerTab();
    } else if (auto notification = router.singletonForProtocol<IVLSettingNotificationTab>()) {
      notification->registerTab();
    }
    // The 0 is just a placeholder argument: the call is made for its effect and its result is
    // dropped.
    VeltSettingSettledAfter(0);
  }

  std::size_t videoEvent(VeltHostVideoEvent event) override {
    auto poster = VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>();
    // Any event other than StopPreview is sent as a change of the virtual background setting.
    if (event == VeltHostVideoEvent::StopPreview)
      poster.post([](VLVideoEventProtocol& t) { t.stopPreview(); });
    else
      poster.post([](VLVideoEventProtocol& t) { t.onVirtualBackgroundSettingStatusChanged(); });
    return VeltSettingSettledAfter(poster.count());
  }

  velt_testing::Result<std::optional<VeltHostVideoContent>> videoPage() override {
    using Answer = velt_testing::Result<std::optional<VeltHostVideoContent>>;
    auto tab = VLRouterCenter::shared().singletonForProtocol<IVLSettingVirtualTab>();
    auto page = tab ? std::dynamic_pointer_cast<VLSettingVirtualViewController>(tab->item()) : nullptr;
    // The caller can meet three outcomes: a refusal when there is no page, a successful answer
    // holding nullopt when the page has no content, and a filled one otherwise.
    if (!page) return VeltSettingSettledAfter(Answer::refused("no Video & Effects page"));
    auto content = page->contentViewController();
    std::optional<VeltHostVideoContent> shown;
    if (content)
      shown = VeltHostVideoContent{content->scene(), content->selectedTab(), content->previewStopCount(),
                                   content->highlightedSearchID(), content->searchables().size()};
    return VeltSettingSettledAfter(Answer(shown));
  }

  VeltHostChatState chat(VeltHostChatCall call, const Words& args) override {
    VLSTChatHelper::shared();  // the mirror listens from the first call on
    return VeltSettingSettledAfter(callChat(call, args));
  }

  std::vector<VeltHostChatSession> chatSessions() override {
    std::vector<VeltHostChatSession> answer;
    for (const auto& s : listedChatSessions()) answer.push_back({s.displayName, s.sessionId, s.sizeInBytes});
    return VeltSettingSettledAfter(answer);
  }

  // Positions count from 1 in the order in which the sessions are listed. They are all checked
  // before anything is cleaned, so one bad position refuses the whole request: with three
  // sessions, positions 1 and 4 clean nothing.
  velt_testing::Result<VeltHostChatCleanup> cleanChatSessions(const std::vector<long>& positions) override {
    using Answer = velt_testing::Result<VeltHostChatCleanup>;
    auto sessions = listedChatSessions();
    std::vector<ChatChannelStorageData> chosen;
    std::uint64_t bytes = 0;
    for (long n : positions) {
      // The lower bound is tested first, so the cast to an unsigned size doesn't see a negative
      // number.
      if (n < 1 || static_cast<std::size_t>(n) > sessions.size())
        return VeltSettingSettledAfter(Answer::refused("no such session"));
      chosen.push_back(sessions[static_cast<std::size_t>(n) - 1]);
      bytes += chosen.back().sizeInBytes;
    }
    VeltHostChatCleanup answer;
    // The byte total of the chosen sessions is passed along with them, summed from the same
    // listing.
    VLSTChatHelper::cleanupChatStorageForSessions(chosen, bytes,
                                                  [&answer](bool success, const std::optional<std::string>& size) {
                                                    // The leading true is written by the completion
                                                    // alone. It captures the local answer by reference,
                                                    // so it must run before this method returns.
                                                    answer = {true, success, size};
                                                  });
    return VeltSettingSettledAfter(Answer(answer));
  }

  std::uint32_t panelEvent(long id, std::optional<std::variant<bool, long>> value) override {
    VUIClientSettingEventParam param;
    // An id out of range is clamped, as the engine's reader clamps it.
    param.eventId = static_cast<std::uint32_t>(std::clamp<long>(id, 0, std::numeric_limits<std::uint32_t>::max()));
    // Without a value, arg1 keeps whatever the param was constructed with. The variant has two
    // alternatives, so once bool is ruled out the get of a long can't throw.
    if (value) {
      if (const bool* on = std::get_if<bool>(&*value))
        param.arg1 = *on;
      else
        param.arg1 = static_cast<std::int64_t>(std::get<long>(*value));
    }
    auto mgr = VLSettingEventHandleMgr::shared();
    // The manager is set on the handler at each call, before the event goes in, so delivery
    // doesn't depend on some earlier call having linked the two.
    mgr->handler().setHandleMgr(mgr);
    mgr->handler().OnSettingUIEvent(param);
    // Answers the id that was sent, after clamping, so the caller can see when it differs from the
    // one asked for: -5 comes back as 0.
    return VeltSettingSettledAfter(param.eventId);
  }

  void phoneEvent(VeltHostPhoneEvent event) override {
    auto poster = VLRouterCenter::shared().posterForProtocol<VLSIPCallHelperProtocol>();
    // Any event other than RingtoneSettings is sent as a call queue update.
    if (event == VeltHostPhoneEvent::RingtoneSettings)
      poster.post([](VLSIPCallHelperProtocol& t) { t.onReceiveCallSettingUpdated(true); });
    else
      poster.post([](VLSIPCallHelperProtocol& t) { t.onCallQueueSettingUpdated(); });
    VeltSettingSettledAfter(0);
  }

  VeltHostRecording recording() override {
    // Both values are plain reads that post nothing here, so they are returned without the
    // settling helper.
    return {VLRecordingTranscoderSuiteName(), VLIsSaveAllRecordTemporalFilesEnabled()};
  }
};

// Initialising this constant registers the hooks when the library loads, and passes ownership of
// the single TabsHooks instance to the registry.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostTabsHooks>(std::make_unique<TabsHooks>());

}  // namespace
