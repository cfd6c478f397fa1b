#pragma once

#include "Avatar/VLRealisticAvatarBackend+Records.h"
#include "Avatar/VLRealisticAvatarHelper.h"

// The meeting process's backend of the realistic-avatar flow.
class VLRAConferenceBackend : public VLRealisticAvatarFacadeBackend<VLRealisticAvatarHelper> {};
