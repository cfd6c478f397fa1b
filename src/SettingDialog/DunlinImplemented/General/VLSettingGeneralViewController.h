#pragma once

#include "Curlew/SettingPanels.h"
#include "SettingDialog/VLSettingDeclarativePage.h"

class VLSettingGeneralViewController : public VLSettingPanelPage<SettingPanelGeneral> {};
