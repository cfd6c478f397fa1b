#pragma once

#include "VirtualEffects/View/VLVECollectionViewUnloginAvatarItem.h"

// The main process's signed-out card: the meeting's card under its own name.
class VLSTVirtualEffectsCollectionViewUnloginAvatarItem final : public VLVECollectionViewUnloginAvatarItem {};
