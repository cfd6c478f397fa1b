#pragma once

// The bodies of VLHumanAvatarMgrBase, built once per copy (in the editor packs' .cpp),
// a file per concern.

#include "Avatar/Editor/VLHumanAvatarMgrBase+EditorData.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase+Saving.h"
#include "Avatar/Editor/VLHumanAvatarMgrBase+Window.h"
