#pragma once

class VLVirtualEffectsMgrCore;

// This process's effects manager, the meeting's or the main one's; nil
// before the module has made it.
VLVirtualEffectsMgrCore* VeltSettingEffectsManager();
