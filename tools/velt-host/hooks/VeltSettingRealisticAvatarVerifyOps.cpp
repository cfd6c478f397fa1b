// The realistic-avatar wizard's likeness-check step (step 5) of this
// process's copy, as operations of the effects hook, on the step on screen
// (the wizard's, or the one ra-page shows alone): "ra-verify" (action
// "click" with the button's title; none: only the state) answers the step's
// state; "ra-verify-host"
// plays its service: "verify" (status) and "verify-error" (code) post the
// events as this process's host does, "refuse" (enable, update or disable)
// makes the next such answer 0, "moderation" (state) sets the photo's
// moderation state.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Base/VLSettingHelper.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Egret/VLRealisticAvatarProtocol.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Starling/VLConstraintMaker.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingRAPageOnScreen.h"
#include "ps/Controls.h"
#include "ps/IPSVideoDeviceMgrSink.h"

namespace {

constexpr const char* kStatusNames[] = {"start", "verifying", "success", "failure"};

bool isMeeting() { return VLSettingHelper::isConfProcess(); }

template <class Page>
nlohmann::json describe() {
  auto shown = VeltSettingRAPageOnScreen<Page>();
  if (!shown) return {{"error", "step 5 is not shown"}};
  auto& page = *shown;
  nlohmann::json buttons = nlohmann::json::array();
  auto add = [&](const std::shared_ptr<VLButton>& button, const char* name) {
    if (!button->isHidden()) buttons.push_back({{"name", name}, {"enabled", button->isEnabled()}});
  };
  add(page.startButton(), "Start");
  add(page.backButton(), "Back");
  add(page.continueButton(), "Continue");
  add(page.tryAgainButton(), "Try again");
  auto& tip = *page.tipView();
  const auto& icon = tip.imageView();
  auto status = page.pageStatus().value_or(-1);
  return {{"class", isMeeting() ? "VLRAVerifyIdentityViewController" : "VLSTRealisticAvatarVerifyIdentityViewController"},
          {"status", status},
          {"statusName", status >= 0 && status <= 3 ? kStatusNames[status] : "none"},
          {"shown", page.hasAppeared()},
          {"buttons", buttons},
          {"tip",
           {{"hidden", tip.isHidden()},
            {"text", tip.label()->stringValue()},
            {"icon", icon->isHidden() || !icon->image() ? "" : icon->image()->name()}}},
          {"movement", page.currentVerifyMode()},
          {"pool", page.modes()},
          {"enabled", page.bioInfoVerifyEnabled()},
          {"timeout", page.hasPendingTimeout()},
          {"continuation", page.hasPendingContinuation()}};
}

template <class Page>
nlohmann::json verifyOp(const nlohmann::json& request) {
  auto action = request.value("action", std::string());
  if (action == "click") {
    auto page = VeltSettingRAPageOnScreen<Page>();
    if (!page) return describe<Page>();
    auto title = request.value("button", std::string());
    std::shared_ptr<VLButton> button = title == "Start"       ? page->startButton()
                                       : title == "Back"      ? page->backButton()
                                       : title == "Continue"  ? page->continueButton()
                                       : title == "Try again" ? page->tryAgainButton()
                                                              : nullptr;
    if (!button) return {{"error", "no button " + title}};
    if (button->isHidden() || !button->isEnabled())
      return {{"error", title + " is " + (button->isHidden() ? "hidden" : "disabled")}};
    button->performClick();
    // The wizard may have moved on; the host prints what is shown now.
    return nlohmann::json::object();
  }
  if (!action.empty()) return {{"error", "unknown action " + action}};
  return describe<Page>();
}

nlohmann::json verify(const nlohmann::json& request) {
  if (isMeeting()) return verifyOp<VLRAVerifyIdentityViewController>(request);
  return verifyOp<VLSTRealisticAvatarVerifyIdentityViewController>(request);
}

// The request names each process's service gives the likeness check.
std::string serviceName(const std::string& what) {
  if (what == "enable") return isMeeting() ? "EnableBioInfoVerify" : "StartBioInfoVerify";
  if (what == "update") return isMeeting() ? "UpdateBioInfoVerifyMode" : "UpdateBioInfoVerify";
  if (what == "disable") return isMeeting() ? "DisableBioInfoVerify" : "StopBioInfoVerify";
  return "";
}

// The meeting's host posts on the main queue; the settings service calls
// its device sinks on its own thread.
nlohmann::json host(const nlohmann::json& request) {
  auto what = request.value("what", std::string());
  auto value = request.value("value", std::int64_t{0});
  auto number = static_cast<std::int32_t>(value);
  if (what == "verify") {
    if (isMeeting()) {
      egret_controls::postRealisticAvatarEvent([number](VLRealisticAvatarProtocol& t) {
        tag_NVQ_MC_DATA_BLOCK_CAMERA_VIDEO_BIO_INFO_VERIFY_STATUS_CHANGED record{};
        record.verifyStatus = number;
        t.onBioInfoVerifyStatusChanged(record);
      });
    } else {
      ps::PSBioInfoVerifyStatusInfo record;
      record.verifyStatus = number;
      ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
          [record](auto& sink) { sink.OnBioInfoVerifyStatusChanged("", record); });
    }
  } else if (what == "verify-error") {
    if (isMeeting())
      egret_controls::postRealisticAvatarEvent(
          [number](VLRealisticAvatarProtocol& t) { t.onBioInfoVerifyInternalError({nullptr, number}); });
    else
      ps_controls::fireSinks<ps::IPSVideoDeviceMgrSink>(
          [number](auto& sink) { sink.OnBioInfoVerifyInternalError("", {nullptr, number}); });
  } else if (what == "refuse") {
    auto name = serviceName(request.value("request", std::string()));
    if (name.empty()) return {{"error", "no request " + request.value("request", std::string())}};
    if (isMeeting())
      egret_controls::queueAnswers(name, {0});
    else
      ps_controls::queueAnswers(name, {0});
  } else if (what == "moderation") {
    if (isMeeting())
      egret_controls::setAnswer("GetImageModerationState", value);
    else
      ps_controls::setAnswer("GetImageModerationStatus", value);
  } else {
    return {{"error", "unknown " + what}};
  }
  return {{"done", true}};
}

const bool kVerifyOps =
    VeltSettingRegisterEffectsOp("ra-verify", [](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return verify(r); }) &&
    VeltSettingRegisterEffectsOp("ra-verify-host",
                                 [](VLVirtualEffectsMgrCore&, const nlohmann::json& r) { return host(r); });

}  // namespace
