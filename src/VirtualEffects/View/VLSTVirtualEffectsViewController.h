#pragma once

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The main process's Background & Effects page.
class VLSTVirtualEffectsViewController : public VLVirtualEffectsPage {};
