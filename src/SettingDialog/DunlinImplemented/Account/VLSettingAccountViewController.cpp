#include "SettingDialog/DunlinImplemented/Account/VLSettingAccountViewController.h"

#include "Helper/VLSTPTHelper.h"
#include "Plover/IVeltSDKMemoryHelper.h"
#include "Starling/VLRouterCenter.h"

bool VLSettingAccountViewController::isVisible() {
  if (auto store = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>())
    if (store->isExistKey(19) && store->getBoolValueForKey(19)) return false;
  return VLSTPTHelper::canAccessVeltWebservice();
}
