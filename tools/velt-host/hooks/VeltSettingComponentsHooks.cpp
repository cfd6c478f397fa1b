// The language packs, the Inter font and the ringtone bundle updater, from
// the module's download objects and ringtone helper.

#include <memory>
#include <string>

#include "Curlew/CNotifSoundsSettingDataModel.h"
#include "Download/Components/VLInterFontDownloadObject.h"
#include "Download/Localization/VLLocalizationDownloadObject.h"
#include "Download/VLDownloadMgr.h"
#include "IVeltHostComponentsHooks.h"
#include "SettingDialog/DunlinImplemented/Ringtone/VLSettingRingToneHelper.h"
#include "VeltHostHooksRegistry.h"

namespace {

// Holds no state: every answer is read afresh from the shared manager, helper and model, so two
// calls may differ if a download moved on in between.
class ComponentsHooks final : public IVeltHostComponentsHooks {
 public:
  VeltHostLanguages languages() override {
    // Filled by position, so the order must follow the struct's fields. The packs start empty and
    // are added below.
    VeltHostLanguages answer{VLLocalizationDownloadObject::allSupportedLanguageCodes(),
                             VLLocalizationDownloadObject::currentSystemLanguageCode(),
                             {}};
    for (const auto& object :
         VLDownloadMgr::shared()->downloadObjectWithProductInfoForType(VLDownloadTypeLocalization)) {
      auto pack = std::dynamic_pointer_cast<VLLocalizationDownloadObject>(object);
      // An object that is not a localization pack is skipped, so the list can be shorter than what
      // the manager returned.
      if (!pack) continue;
      answer.packs.push_back({pack->languageCode(), pack->i18nResourceName(), pack->downloadState(),
                              static_cast<int>(pack->stage()), pack->isInstalled(), pack->bundlePath(),
                              pack->localBundleVersion()});
    }
    return answer;
  }

  std::string resourceName(const std::string& code) override {
    return VLLocalizationDownloadObject::i18nResourceNameForLanguageCode(code);
  }

  bool interFontEnabled() override { return VLInterFontDownloadObject::isInterFontEnabledViaDesktopPlist(); }

  bool ensureInterFont() override { return VLInterFontDownloadObject::ensureInterFontAvailable(); }

  VeltHostRingtones ringtones() override {
    auto helper = VLSettingRingToneHelper::shared();
    auto* model = CNotifSoundsSettingDataModel::GetInstance();
    // These are positional as well. Several neighbours may convert into one another, so a changed
    // order could compile and still mix up the answer.
    return {helper->networkConnect(), helper->checkRequestID(),     helper->downloadUrl(),
            helper->isDownloading(),  model->ringtoneResPath.Get(), model->ringtoneList()};
  }

  // Refreshes the resource path, then starts the check, then reports through ringtones(). The
  // report shows the state right after the calls, and a later ringtones() is needed to see how a
  // download went.
  VeltHostRingtones checkRingtones() override {
    auto helper = VLSettingRingToneHelper::shared();
    helper->updateRingToneResourcePath();
    helper->checkUpdate();
    return ringtones();
  }
};

// Registration happens as this constant is initialized, and the registry is handed ownership of
// the hooks object.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostComponentsHooks>(std::make_unique<ComponentsHooks>());

}  // namespace
