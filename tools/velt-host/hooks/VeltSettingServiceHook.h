#pragma once

// What the legacy bridge's settingsService member still names until it goes:
// the Audio page's devices and dialogs are IVeltHostAudioHooks and
// IVeltHostAudioPageHooks now, and nothing asks this.
inline const char* VeltSettingServiceRequest(const char*) { return R"({"error": "unknown request"})"; }
