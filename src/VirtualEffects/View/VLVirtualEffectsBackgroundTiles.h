#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/View/VLVECollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLSTVirtualEffectsCollectionNavigateToWebSettingItem.h"
#include "VirtualEffects/View/VLVECollectionViewVBActionItem.h"
#include "VirtualEffects/View/VLVirtualEffectsCollectionViewVBItem.h"
