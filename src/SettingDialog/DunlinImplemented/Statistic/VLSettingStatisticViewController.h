#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/VLSettingDeclarativePage.h"

class VLSettingStatisticViewController : public VLSettingPanelPage<SettingPanelStatistics> {};
