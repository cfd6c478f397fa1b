// The My Account tab's and page's operations of the tabs hook:
// {"op": "account-flags"} answers the smart-recognition flags, banners, tip
// and coach mark; {"op": "account"} the tab's row, badge and edit flag and
// the page's state and registrations; {"op": "account-click", "control":
// "viewMyProfileButton"} presses a control of the page on screen by its
// property name; "account-hover" {"control", "on"} moves the pointer onto
// or off a button; "account-edit-avatar" {"done"} ends the picture edit.
#include "VeltSettingTabsHook.h"

#include <nlohmann/json.hpp>

#include <vector>

#include "App/HostEventProtocols.h"
#include "App/VLMessengerUISinkProtocol.h"
#include "AppKit/NSImageView.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSNotificationCenter.h"
#include "AppKit/NSTextField.h"
#include "Kestrel/VLEditAvatarPanel.h"
#include "Kestrel/VLPTRoundImageView.h"
#include "Kestrel/VLPopoverController.h"
#include "SettingDialog/DunlinImplemented/Account/Devices/VLSAccountWhereSignListView.h"
#include "Starling/NSView+VLKeyView.h"
#include "Starling/PVLBannerView.h"
#include "Starling/PVLIconButton.h"
#include "Starling/PVLLine.h"
#include "Starling/PVLTextBadge.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLConstraintDescription.h"
#include "Starling/VLHLine.h"
#include "Starling/VLHelpButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLTextLabel.h"
#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountTab.h"
#include "SettingAPI/VLSettingTabInfo.h"
#include "SettingsServiceClient/VLPSAudioStatusProtocol.h"
#include "Starling/Button.h"
#include "Starling/VLRouterCenter.h"
#include "SettingDialog/Widgets/VLMyPresenceInfo.h"

namespace {
using Tab = VLSettingAccountTab;
using Page = VLSettingAccountViewController;

// The page's views by property name, header first, then the list and the section.
std::vector<std::pair<std::string, std::shared_ptr<NSView>>> namedViews(Page& p) {
  auto list = p.whereSignListView();
  return {{"page", p.view()},
          {"avatarImageView", p.avatarImageView()},
          {"avatarEditButton", p.avatarEditButton()},
          {"nameTextField", p.nameTextField()},
          {"emailTextField", p.emailTextField()},
          {"maskEmailButton", p.maskEmailButton()},
          {"presenceImageView", p.presenceImageView()},
          {"btnUserInfoType", p.btnUserInfoType()},
          {"dlpIcon", p.dlpIcon()},
          {"viewMyProfileButton", p.viewMyProfileButton()},
          {"updateAccountButton", p.updateAccountButton()},
          {"accountAdvanceFeatureButton", p.accountAdvanceFeatureButton()},
          {"whereSignListView", list},
          {"refreshIconButton", list->refreshIconButton()},
          {"smartRecognitionView", p.smartRecognitionView()},
          {"smartRecognitionBeginLine", p.smartRecognitionBeginLine()},
          {"smartRecognitionLabel", p.smartRecognitionLabel()},
          {"badgeView", p.badgeView()},
          {"downloadSmartRecognitionButton", p.downloadSmartRecognitionButton()},
          {"videoRecognitionView", p.videoRecognitionView()},
          {"videoRecognitionLabel", p.videoRecognitionLabel()},
          {"videoRecognitionDescription", p.videoRecognitionDescription()},
          {"videoHelpBtn", p.videoHelpBtn()},
          {"videoBannerView", p.videoBannerView()},
          {"uploadImageButton", p.uploadImageButton()},
          {"deleteImageButton", p.deleteImageButton()},
          {"audioRecognitionView", p.audioRecognitionView()},
          {"voiceRecognitionLabel", p.voiceRecognitionLabel()},
          {"voiceRecognitionDescription", p.voiceRecognitionDescription()},
          {"voiceHelpBtn", p.voiceHelpBtn()},
          {"voiceBannerView", p.voiceBannerView()},
          {"uploadVoiceButton", p.uploadVoiceButton()},
          {"deleteVoiceButton", p.deleteVoiceButton()},
          {"smartRecognitionEndLine", p.smartRecognitionEndLine()}};
}

std::string nameIn(const std::vector<std::pair<std::string, std::shared_ptr<NSView>>>& views, const NSView* view) {
  for (const auto& [name, v] : views)
    if (v.get() == view) return name;
  return view ? "(other)" : "";
}

// Constraint sets, key-view links and what each view shows.
nlohmann::json layout(Page& p) {
  auto views = namedViews(p);
  nlohmann::json out = nlohmann::json::array();
  for (const auto& [name, v] : views) {
    if (!v || name == "page") continue;
    nlohmann::json entry = {{"name", name}, {"hidden", v->isHidden()}};
    nlohmann::json set = nlohmann::json::array();
    for (const auto& c : vl_constraintsOf(*v))
      set.push_back(vl_describeConstraint(c, [&](const NSView* other) { return nameIn(views, other); }));
    entry["constraints"] = set;
    if (auto next = vl_preferNextKeyView(*v)) entry["next"] = nameIn(views, next.get());
    if (auto previous = vl_preferPreviousKeyView(*v)) entry["previous"] = nameIn(views, previous.get());
    if (auto* field = dynamic_cast<NSTextField*>(v.get())) entry["text"] = field->stringValue();
    if (auto* button = dynamic_cast<NSButton*>(v.get())) {
      entry["text"] = button->title();
      if (!button->toolTip().empty()) entry["tip"] = button->toolTip();
      if (!button->isEnabled()) entry["disabled"] = true;
    }
    if (auto* banner = dynamic_cast<PVLBannerView*>(v.get())) entry["text"] = banner->body();
    if (!v->accessibilityLabel().empty()) entry["label"] = v->accessibilityLabel();
    if (v == p.dlpIcon() && !v->toolTip().empty()) entry["tip"] = v->toolTip();
    out.push_back(entry);
  }
  return out;
}

std::shared_ptr<NSControl> controlNamed(Page& p, const std::string& name) {
  for (const auto& [n, v] : namedViews(p))
    if (n == name) return std::dynamic_pointer_cast<NSControl>(v);
  return nullptr;
}

nlohmann::json flags(const nlohmann::json&) {
  auto tab = Tab::shared();
  return {{"flags",
           {{"isSmartRecognitionEnable", Tab::isSmartRecognitionEnable()},
            {"isVideoSmartRecognitionEnable", Tab::isVideoSmartRecognitionEnable()},
            {"isAudioSmartRecognitionEnable", Tab::isAudioSmartRecognitionEnable()},
            {"isRegistedVideoSmartRecognition", Tab::isRegistedVideoSmartRecognition()},
            {"isRegistedAudioSmartRecognition", Tab::isRegistedAudioSmartRecognition()},
            {"isVideoSmartRecognitionImageIdeal", Tab::isVideoSmartRecognitionImageIdeal()},
            {"isAgreedAudioRecognitionDisclaimer", Tab::isAgreedAudioRecognitionDisclaimer()},
            {"isVHSNTEnrollmentForVoiceEnabled", Tab::isVHSNTEnrollmentForVoiceEnabled()},
            {"isVHSNTForVoiceEnabled", Tab::isVHSNTForVoiceEnabled()},
            {"isOrchardSNTEnrollmentForVoiceEnabled", Tab::isOrchardSNTEnrollmentForVoiceEnabled()},
            {"isOrchardSNTForVoiceEnabled", Tab::isOrchardSNTForVoiceEnabled()},
            {"isVHSNTEnrollmentForVideoEnabled", Tab::isVHSNTEnrollmentForVideoEnabled()},
            {"isVHSNTForVideoEnabled", Tab::isVHSNTForVideoEnabled()},
            {"canVoicePrint", Tab::canVoicePrint()},
            {"isAvaliableVersionForNewBadge", Tab::isAvaliableVersionForNewBadge()}}},
          {"showVoiceBanner", Tab::showVoiceBanner()},
          {"showVideoBaner", Tab::showVideoBaner()},
          {"coachMarkTip", tab->coachMarkTip()},
          {"isCoachMarkAvailable", tab->isCoachMarkAvailable()}};
}

nlohmann::json state(const nlohmann::json&) {
  auto tab = Tab::shared();
  auto& router = VLRouterCenter::shared();
  auto info = tab->info();
  nlohmann::json answer = {
      {"registered", tab->isRegistered()},
      {"visible", info && info->visible().value_or(false)},
      {"trail", info ? info->trail() : 0},
      {"editPictureDisabled", VLEditAvatarPanel::disbled()},
      {"loginTargets", router.targetCountForProtocol<VLLoginProtocol>()},
      {"smartRecognitionMgr", router.singletonForProtocol<IVLSmartRecognitionMgr>() != nullptr},
  };
  auto page = tab->settingItem();
  if (!page) return answer;
  nlohmann::json p = {
      {"hasAppeared", page->hasAppeared()},
      {"targets",
       {{"audioStatus", router.targetCountForProtocol<VLPSAudioStatusProtocol>()},
        {"meeting", router.targetCountForProtocol<VLMeetingProtocol>()},
        {"messengerUI", router.targetCountForProtocol<VLMessengerUISinkProtocol>()},
        {"ptSink", router.targetCountForProtocol<VLPTSinkProtocol>()}}},
      {"deviceListObservers", NSNotificationCenter::defaultCenter().observerCount(
                                  VLSettingAccountViewController::kUserDeviceListUpdateNotification)},
  };
  if (page->isViewLoaded()) {
    p["arrangement"] = page->isLayoutSingleLogin() ? "single sign-in" : "several devices";
    p["pageHeight"] = page->view()->frame().height();
    p["masked"] = page->maskEmailButton() && page->maskEmailButton()->state() == 0;
    // The popover is made on first use: untouched, it has never shown.
    bool made = page->textField() != nullptr;
    p["popover"] = {{"visible", made && page->popoverController()->isVisible()},
                    {"text", made ? page->textField()->stringValue() : ""}};
    p["layout"] = layout(*page);
  }
  if (auto presence = page->presenceInfo()) {
    auto image = presence->presenceImage();
    p["presence"] = {{"image", image ? image->name() : ""},
                     {"accessibility", presence->accessibilityString()},
                     {"hidden", page->presenceImageView() && page->presenceImageView()->isHidden()}};
  }
  answer["page"] = p;
  return answer;
}

nlohmann::json click(const nlohmann::json& request) {
  auto page = Tab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  auto name = NSJSONPayload(request).string("control").value_or("");
  auto control = controlNamed(*page, name);
  if (!control) return {{"error", "the My Account page has no " + name}};
  if (control->isHidden()) return {{"error", name + " is hidden"}};
  control->performClick();
  return {{"clicked", name}};
}

nlohmann::json hover(const nlohmann::json& request) {
  auto page = Tab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  NSJSONPayload payload(request);
  auto name = payload.string("control").value_or("");
  auto button = std::dynamic_pointer_cast<VLButton>(controlNamed(*page, name));
  if (!button) return {{"error", "the My Account page has no button " + name}};
  button->hoverForTesting(payload.boolean("on").value_or(false));
  return {{"hovered", name}};
}

// The user ends the picture edit: saves (done) or cancels.
nlohmann::json editAvatar(const nlohmann::json& request) {
  auto page = Tab::shared()->settingItem();
  if (!page || !page->isViewLoaded()) return {{"error", "the My Account page is not built: show 14 first"}};
  if (!page->editAvatarPanel()->finishEditForTesting(NSJSONPayload(request).boolean("done").value_or(false)))
    return {{"error", "no picture is being edited"}};
  return {{"ended", true}};
}

const bool kAccountOps = VeltSettingRegisterTabsOp("account-flags", flags) &&
                         VeltSettingRegisterTabsOp("account", state) &&
                         VeltSettingRegisterTabsOp("account-click", click) &&
                         VeltSettingRegisterTabsOp("account-hover", hover) &&
                         VeltSettingRegisterTabsOp("account-edit-avatar", editAvatar);
}  // namespace
