#pragma once

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"

// The main process's backend of the realistic-avatar flow.
class VLSTRAServiceBackend : public VLRealisticAvatarFacadeBackend<VLSTRealisticAvatarHelper> {};
