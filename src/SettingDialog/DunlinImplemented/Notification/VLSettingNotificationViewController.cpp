/*
 * Runs the notifications page from panel creation to disappearance. Loading the panel checks the
 * system version and the ringtone bundle; appearing registers the page for device and audio
 * events, fills the shared data model through the tab's static methods and then follows a deep
 * link. Disappearing undoes the page's router registrations and stops the model's page activity.
 * Events that arrive in between are moved to the main thread, where the model is updated.
 */
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationViewController.h"

#include "App/IVLSettingNotificationHelper.h"
#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Curlew/SettingPanels.h"
#include "Dispatch/Dispatch.h"
#include "Dunlin/View.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/NSRunLoop.h"
#include "Helper/VLSTChatHelper.h"
#include "Helper/VLScrollSettingToDeeplinkView.h"
#include "SettingAPI/IVLSettingWindow.h"
#include "SettingDialog/DunlinImplemented/Notification/VLSettingNotificationTab.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "SettingDialog/Registry/VLScrollSettingPageToTop.h"
#include "Starling/PVLToastCoordinator.h"
#include "Starling/VLRouterCenter.h"

namespace {

using Model = CNotifSoundsSettingDataModel;

constexpr std::int32_t kNotificationPageID = 11;
constexpr unsigned long kDefaultScene = 1;
// The only device command passed on to the notification helper; the model receives them all.
constexpr std::int32_t kDeviceCommandPlay = 0;
constexpr NSOperatingSystemVersion kPanelSystem{11, 0, 0};

std::shared_ptr<IVLSettingNotificationHelper> helper() {
  return VLRouterCenter::shared().singletonForProtocol<IVLSettingNotificationHelper>();
}

}  // namespace

// Gives null if there is no tab or it is of another type, so callers check the result.
std::shared_ptr<VLSettingNotificationTab> VLSettingNotificationViewController::settingTab() const {
  return std::dynamic_pointer_cast<VLSettingNotificationTab>(tab());
}

// Unlike the tab's onMain, this keeps no reference to the page. Blocks given to it must therefore
// capture values only and not touch this.
void VLSettingNotificationViewController::onMain(std::function<void()> block) {
  if (NSThread::isMainThread()) {
    block();
    return;
  }
  dispatch_async(dispatch_get_main_queue(), std::move(block));
}

std::unique_ptr<vui::View> VLSettingNotificationViewController::makePanel() const {
  return std::make_unique<vui::CustomView<SettingPanelNotifications>>();
}

// Every build of the panel checks the ringtone bundle again.
void VLSettingNotificationViewController::panelDidLoad() {
  // The state is the negation of "at least 11.0.0": 10.15 gives true, 11.0 gives false.
  Model::GetInstance()->systemOlderThan11.Set(
      !NSProcessInfo::processInfo().isOperatingSystemAtLeastVersion(kPanelSystem), true);
  auto updater = VLSettingRingToneHelper::shared();
  updater->updateRingToneResourcePath();
  updater->checkUpdate();
}

// A search can come before the page was ever shown, so the view is requested and the phone values
// are filled here, without waiting for viewDidAppear.
void VLSettingNotificationViewController::userWillSearch() {
  VLSettingItemViewController::userWillSearch();
  (void)view();
  VLSettingNotificationTab::updatePhoneRelatedSettings();
  setVUIViewLoaded(true);
}

void VLSettingNotificationViewController::viewWillAppear() {
  VLSettingDeclarativePage::viewWillAppear();
  auto& router = VLRouterCenter::shared();
  auto self = strongSelf(this);
  // The page inherits several protocols, so each cast picks the base under which the router is to
  // hold it. viewWillDisappear must unregister the same ones.
  router.registerTartget<IVLDeviceProtocol>(std::static_pointer_cast<IVLDeviceProtocol>(self));
  router.registerTartget<VLPSAudioStatusProtocol>(std::static_pointer_cast<VLPSAudioStatusProtocol>(self));
  if (auto h = helper()) h->pageWillAppear();
}

void VLSettingNotificationViewController::viewDidAppear() {
  VLSettingItemViewController::viewDidAppear();
  auto* model = Model::GetInstance();
  VLSettingActivateDataModel(model);
  auto h = helper();
  if (h) h->initDNDSettings();
  initNewChatSettings();
  model->inCallNotificationChecked.Set(h && h->getNotificationStatusInCall(), false);
  model->notificationHelperPresent.Set(h != nullptr, true);
  VLSettingNotificationTab::updatePhoneRelatedSettings();
  VLSettingNotificationTab::updateNotificationCounts();
  // Safe to repeat at each showing because the tab keeps its own flag. The observers are not
  // removed when the page disappears, so the counts stay current until the tab's cleanUp.
  if (auto tab = settingTab()) tab->addObservers();
  // Comes after the model is filled, so scrolling to a target starts from the current values.
  navigateToDeeplink();
  VLRouterCenter::shared().registerTartget<VLVoiceNotesProtocol>(
      std::static_pointer_cast<VLVoiceNotesProtocol>(strongSelf(this)));
}

void VLSettingNotificationViewController::viewWillDisappear() {
  VLSettingItemViewController::viewWillDisappear();
  auto& router = VLRouterCenter::shared();
  router.unregisterTartget<IVLDeviceProtocol>(this);
  router.unregisterTartget<VLPSAudioStatusProtocol>(this);
  router.unregisterTartget<VLVoiceNotesProtocol>(this);
  Model::GetInstance()->OnUnSelect();
  if (auto h = helper()) h->pageWillDisappear();
  auto settings = settingMgr();
  // The download-failed toast belongs to this page, so it must not stay over the next one. Without
  // a settings window or coordinator there is no toast to remove.
  if (auto coordinator = settings ? settings->toastCoordinator() : nullptr)
    if (auto toast = coordinator->fetchToastWithIdentifier(VLSettingNotificationTab::kRingtonesDownloadFailedToast))
      coordinator->removeToast(toast);
}

void VLSettingNotificationViewController::navigateToDeeplink() {
  const auto& link = deeplinkID();
  if (link.empty()) return VLScrollSettingPageToTop(kNotificationPageID);
  if (link == "autodnd")
    return VLScrollSettingToDeeplinkView(VLSettingDeeplinkTargetAutoDND, &vui::highlightBackground);
  if (link == "notiringtone")
    return VLScrollSettingToDeeplinkView(VLSettingDeeplinkTargetNotificationRingtone, &vui::highlightBackground);
  // A link that matches none of the three names leaves the scroll position as it is; only an empty
  // one goes to the top.
  if (link == "desktopnotification")
    VLScrollSettingToDeeplinkView(VLSettingDeeplinkTargetDesktopNotification, &vui::highlightBackground);
}

void VLSettingNotificationViewController::onIncomingCallRingtoneSettingsChanged() {
  if (isViewAppeared()) VLSettingNotificationTab::updateIncomingCallRingtoneSettings();
}

void VLSettingNotificationViewController::initNewChatSettings() {
  auto* model = Model::GetInstance();
  auto type = VLSTChatHelper::receiveNotifyMessagesType();
  switch (type) {
    case 2:
      // Type 2 clears the box but leaves the choice alone, so the panel can return to it when
      // notifications are switched on again. Types 0 and 1 set both, and an unknown type changes
      // nothing.
      model->messageNotificationsChecked.Set(false, false);
      return;
    case 1:
    case 0:
      model->messageNotificationsChecked.Set(true, false);
      model->messageNotificationChoice.Set(static_cast<int>(type), false);
      return;
    default:
      return;
  }
}

void VLSettingNotificationViewController::onDeviceStatusChanged(std::int32_t cmd, std::uint32_t param,
                                                                std::uint32_t handle) {
  onMain([cmd, param, handle] {
    Model::GetInstance()->OnAudioDeviceStatusChanged(cmd, param, handle);
    // For command 0 the parameter is handed on as the play state, after the model has seen the
    // event.
    if (cmd != kDeviceCommandPlay) return;
    if (auto h = helper()) h->onAudioPlayChanged(static_cast<std::int32_t>(param), handle);
  });
}

void VLSettingNotificationViewController::onVoiceNotesSettingChanged() {
  onMain([] { Model::GetInstance()->UpdateOsRecordingSetting(); });
}

void VLSettingNotificationViewController::psPlayRingToneSeriallyStopped(unsigned long scene,
                                                                        const std::string& filePath) {
  // Playback in another scene, or a report without a file, says nothing about this page's
  // ringtones and is dropped before any thread change.
  if (scene != kDefaultScene || filePath.empty()) return;
  // The path is copied into the block, since the caller's reference may be gone by the time the
  // main queue runs it.
  onMain([filePath] { Model::GetInstance()->OnRingtonePlaybackStopped(Bsk::CStringT<char>(filePath)); });
}
