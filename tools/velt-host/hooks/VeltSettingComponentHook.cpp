/*
 * Answers JSON requests about language packs, the Inter font and ringtones by reading the module's
 * shared objects. A request is parsed, its "op" picks a branch, and the branch builds a JSON value
 * that is dumped into one static string for the caller. Most branches only report state, but
 * "ringtone-check" and "interfont-ensure" also set the module to work. Failures come back as JSON
 * with an "error" key, so the caller gets text in those cases too.
 */
#include "VeltSettingComponentHook.h"

#include <string>

#include <nlohmann/json.hpp>

#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/Localization/VLLocalizationDownloadObject.h"
#include "Download/VLDownloadMgr.h"
#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"

namespace {

// Every supported code, the system's, and each pack the manager keeps.
nlohmann::json describeLanguages() {
  auto packs = nlohmann::json::array();
  for (const auto& object : VLDownloadMgr::shared()->downloadObjectWithProductInfoForType(VLDownloadTypeLocalization)) {
    // The manager hands out general download objects, and only localization ones have the fields
    // read below. Others are left out of the list.
    auto pack = std::dynamic_pointer_cast<VLLocalizationDownloadObject>(object);
    if (!pack) continue;
    packs.push_back({{"code", pack->languageCode()},
                     {"resource", pack->i18nResourceName()},
                     {"downloadState", pack->downloadState()},
                     {"stage", pack->stage()},
                     {"installed", pack->isInstalled()},
                     {"bundlePath", pack->bundlePath()},
                     {"version", pack->localBundleVersion()}});
  }
  return {{"supported", VLLocalizationDownloadObject::allSupportedLanguageCodes()},
          {"system", VLLocalizationDownloadObject::currentSystemLanguageCode()},
          {"packs", packs}};
}

// The updater's state and what the panel's model lists.
nlohmann::json describeRingtones() {
  auto helper = VLSettingRingToneHelper::shared();
  auto* model = CNotifSoundsSettingDataModel::GetInstance();
  return {{"networkConnect", helper->networkConnect()},
          {"checkRequestID", helper->checkRequestID()},
          {"downloadUrl", helper->downloadUrl()},
          {"downloading", helper->isDownloading()},
          {"resourcePath", model->ringtoneResPath.Get()},
          {"ringtones", model->ringtoneList()}};
}

nlohmann::json answer(const nlohmann::json& request) {
  NSJSONPayload payload(request);
  // A missing "op" becomes the empty string, which matches no branch and ends in "unknown op".
  auto op = payload.string("op").value_or("");
  if (op == "languages") return describeLanguages();
  if (op == "resource-name") {
    auto code = payload.string("code").value_or("");
    return {{"resource", VLLocalizationDownloadObject::i18nResourceNameForLanguageCode(code)}};
  }
  if (op == "ringtones") return describeRingtones();
  if (op == "ringtone-check") {
    // What the Notifications & Sounds page does each time it builds its panel.
    auto helper = VLSettingRingToneHelper::shared();
    // The resource path is brought up to date before the check starts. The description is taken as
    // soon as both calls return, so it shows the state at that moment and does not wait for a
    // download.
    helper->updateRingToneResourcePath();
    helper->checkUpdate();
    return describeRingtones();
  }
  if (op == "interfont-enabled") return {{"enabled", VLInterFontDownloadObject::isInterFontEnabledViaDesktopPlist()}};
  if (op == "interfont-ensure") return {{"available", VLInterFontDownloadObject::ensureInterFontAvailable()}};
  return {{"error", "unknown op"}};
}

}  // namespace

// The caller gets a bare pointer, so the text has to outlive the call, hence the static string. A
// null request is treated as empty text, which does not parse and gives the "not JSON" answer.
const char* VeltSettingComponentRequest(const char* requestJSON) {
  static std::string text;
  auto request = NSJSONSerialization::JSONObjectWithData(requestJSON ? requestJSON : "", nullptr);
  text = (request ? answer(*request) : nlohmann::json{{"error", "not JSON"}}).dump();
  return text.c_str();
}
