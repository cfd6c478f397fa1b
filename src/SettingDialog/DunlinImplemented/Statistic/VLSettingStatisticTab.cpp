#include "SettingDialog/DunlinImplemented/Statistic/VLSettingStatisticTab.h"

#include "Helper/VLSingleton.h"
#include "SettingDialog/SettingItemProtocol/VLSettingItemController.h"
#include "SettingDialog/VLSettingBuiltInTabs.h"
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
  if (auto controller = itemSettingController()) controller->eventBandWidthLimitChanged();
}
