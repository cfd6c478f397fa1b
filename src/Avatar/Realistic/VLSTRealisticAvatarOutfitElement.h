#pragma once

#include "Avatar/Realistic/VLRAOutfitElementBase.h"
#include "Avatar/Realistic/VLSTRealisticAvatarOutfitElementId.h"

// The main process's garment.
class VLSTRealisticAvatarOutfitElement : public VLRAOutfitElementBase<VLSTRealisticAvatarOutfitElementId> {};
