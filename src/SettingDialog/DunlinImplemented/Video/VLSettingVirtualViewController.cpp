#include "SettingDialog/DunlinImplemented/Video/VLSettingVirtualViewController.h"

#include "Plover/IVeltSDKMemoryHelper.h"
#include "Starling/VLRouterCenter.h"

bool VLSettingVirtualViewController::isVisible() {
  auto store = VLRouterCenter::shared().singletonForProtocol<IVeltSDKMemoryHelper>();
  if (!store || !store->isExistKey(21)) return true;
  return !store->getBoolValueForKey(21);
}
