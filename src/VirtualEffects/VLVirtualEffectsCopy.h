#pragma once

class VLVirtualEffectsBackend;

// The meeting process's copy of the effects classes: its backend, the
// conference interfaces of the current session.
struct VLVirtualEffectsCopy {
  // Made on first use, never destroyed.
  static VLVirtualEffectsBackend& backend();
};
