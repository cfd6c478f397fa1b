#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/VLSettingDeclarativePage.h"

class VLSettingShareViewController : public VLSettingPanelPage<SettingPanelShareScreen, false> {};
