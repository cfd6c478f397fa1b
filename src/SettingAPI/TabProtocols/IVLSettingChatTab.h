#pragma once

#include "SettingAPI/TabProtocols/IVLSettingBaseTab.h"

// The chat tab; the chat module implements it and registers its class.
class IVLSettingChatTab : public virtual IVLSettingBaseTab {};
