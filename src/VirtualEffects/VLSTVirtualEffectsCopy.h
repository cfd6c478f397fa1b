#pragma once

class VLVirtualEffectsBackend;

// The main process's copy of the effects classes: its backend, the settings
// service's interfaces of scene 1.
struct VLSTVirtualEffectsCopy {
  // Made on first use, never destroyed.
  static VLVirtualEffectsBackend& backend();
};
