#pragma once

// The chat engine's presence change request and its user-info keys; the host
// observes it on the default centre and applies the presence.
inline constexpr const char* kIMUserStatusChanged = "kIMUserStatusChanged";
inline constexpr const char* kIMUserStatus = "kIMUserStatus";
inline constexpr const char* kIMUserCustomMessage = "kIMUserCustomMessage";
