#pragma once

#include "Avatar/Realistic/VLRAOutfitElementBase.h"
#include "Avatar/Realistic/VLRAOutfitElementId.h"

// The meeting process's garment.
class VLRAOutfitElement : public VLRAOutfitElementBase<VLRAOutfitElementId> {};
