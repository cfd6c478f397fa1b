#pragma once

#include "VirtualEffects/View/VLVirtualEffectsPage.h"

// The meeting process's Background & Effects page.
class VLVirtualEffectsViewController : public VLVirtualEffectsPage {};
