/*
 * Numbers the outline's groups. The values run without a gap from 0 because titleByType uses them
 * as indices into its table, so changing or adding one means changing that table and its upper
 * bound too.
 */
#pragma once

#include <cstdint>

// The type of a group of the encryption outline; 9 is the review group.
using VLEncryptGroupType = std::int64_t;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeDevice = 0;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeDevices = 1;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeNewDevice = 2;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeOtherDevices = 3;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeAccount = 4;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeHistory = 5;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeKey = 6;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeKeys = 7;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeNewAccount = 8;
inline constexpr VLEncryptGroupType VLEncryptGroupTypeReviewActivity = 9;
