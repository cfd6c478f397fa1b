/*
 * Fills the shared Share Screen model just before its panel shows, so both visibility flags are
 * worked out afresh on each appearance. Advanced mode is stored in that same model, not in the
 * controller.
 */
#include "SettingDialog/SettingItemProtocol/Share/VLShareSettingItemController.h"

#include "Curlew/CSettingShareDataModel.h"
#include "Foundation/NSProcessInfo.h"
#include "Foundation/VLThreadCheck.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "SettingDialog/Page/VLSettingDataModelActivation.h"
#include "Starling/VLRouterCenter.h"

namespace {
// The host's switch that hides learn-more links.
constexpr int kHideLearnMoreKey = 6074;
// Compared as a minimum: 14.1 hides the system picker option, while 14.2.0 and 15.0 show it.
constexpr NSOperatingSystemVersion kSystemPickerVersion{14, 2, 0};
}  // namespace

void VLShareSettingItemController::vlViewWillAppear() {
  VL_CHECK_MAIN_THREAD();
  auto* model = CSettingShareDataModel::GetInstance();
  VLSettingActivateDataModel(model);
  model->SetUseSystemPickerVisible(NSProcessInfo::processInfo().isOperatingSystemAtLeastVersion(kSystemPickerVersion));
  // Presence is not asked first: a missing key reads NO, as does a missing store.
  auto store = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
  // The stored switch says hide and the model's flag says visible, hence the negation below.
  // Without a store the link stays visible.
  const bool hideLearnMore = store && store->getBoolValueForKey(kHideLearnMoreKey);
  model->learnMoreVisible.Set(!hideLearnMore, true);
}

void VLShareSettingItemController::setVUIAdvanceMode(bool advanced) {
  VL_CHECK_MAIN_THREAD();
  CSettingShareDataModel::GetInstance()->advancedMode.Set(advanced, true);
}

bool VLShareSettingItemController::DunlinAdvanceMode() {
  VL_CHECK_MAIN_THREAD();
  return CSettingShareDataModel::GetInstance()->advancedMode.Get();
}
