#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

// The Phone tab; the phone module implements it and registers its class.
class IVLSettingPhoneTab : public virtual IVLSettingBaseTab {};
