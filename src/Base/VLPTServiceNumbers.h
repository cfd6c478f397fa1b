#pragma once

// Numbers by which the main application hands out its services and their
// interfaces.
namespace VLPTServiceNumbers {
inline constexpr int kWebService = 1;
inline constexpr int kAccountService = 4;
inline constexpr int kDeviceModule = 6;
inline constexpr int kPhoneService = 14;
inline constexpr int kSDKService = 20;
inline constexpr int kConfService = 29;

inline constexpr int kWebServiceInterface = 2;
inline constexpr int kWebServiceV2Interface = 3;
inline constexpr int kUserDeviceListInterface = 8;
inline constexpr int kAccountProfileInterface = 5;
inline constexpr int kPhoneInterface = 16;
inline constexpr int kSDKCustomizeInterface = 23;
inline constexpr int kConfInterface = 34;
}  // namespace VLPTServiceNumbers
