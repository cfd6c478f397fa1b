#pragma once

#include "VirtualEffects/View/VLVirtualEffectsWindowDelegate.h"

// What the main process's effects window tells its owner: the meeting's
// protocol, under the main name.
class VLSTVirtualEffectsWindowDelegate : public virtual VLVirtualEffectsWindowDelegate {};
