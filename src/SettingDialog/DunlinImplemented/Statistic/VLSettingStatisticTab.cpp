#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticTab.h"

#include "Base/VLSingleton.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "SettingDialog/Page/VLSettingItemController.h"
#include "SettingDialog/Registry/VLSettingBuiltInTabs.h"
#include "Starling/VLRouterCenter.h"

std::shared_ptr<VLSettingStatisticTab> VLSettingStatisticTab::shared() {
  return VLSingleton<VLSettingStatisticTab>::shared();
}

void VLSettingStatisticTab::load() {
  VLRouterCenter::shared().registerProtocolsForClass<IVLSettingStatisticTab>(VLClass<VLSettingStatisticTab>{});
}

void VLSettingStatisticTab::registerTab() {
  VLSettingRegisterBuiltInTab(*this, VLSettingTabIDStatistic);
  // The Statistics tab is also the router singleton of its protocol itself.
  VLRouterCenter::shared().registerSingletonForProtocol<IVLSettingStatisticTab>(
      std::dynamic_pointer_cast<IVLSettingStatisticTab>(shared_from_this()));
}

void VLSettingStatisticTab::eventBandWidthLimitChanged() {
  // The settings service reports this on its own thread; the controller and
  // its data model are the main thread's.
  auto deliver = [weak = weak_from_this()] {
    auto self = std::dynamic_pointer_cast<VLSettingStatisticTab>(weak.lock());
    if (!self) return;
    if (auto controller = self->itemSettingController()) controller->eventBandWidthLimitChanged();
  };
  if (NSThread::isMainThread())
    deliver();
  else
    dispatch_async(dispatch_get_main_queue(), deliver);
}
