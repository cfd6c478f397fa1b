/*
 * Numbers the kinds of content an encryption window can show; updateWindowWithType stores the
 * value, and the detail window picks its texts, buttons and list by it.
 */
#pragma once

#include <cstdint>

// The content type of an encryption window; 6 is not used.
using VLEncryptWindowType = std::int32_t;
// Also the type a window controller has before its first updateWindowWithType.
inline constexpr VLEncryptWindowType VLEncryptWindowTypeActivity = 0;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeProvisionFirst = 1;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeNewDevices = 2;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeAllDevices = 3;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeCanDecrypt = 4;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeAccountRecovery = 5;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeProvisionSecond = 7;
inline constexpr VLEncryptWindowType VLEncryptWindowTypeLoading = 8;
