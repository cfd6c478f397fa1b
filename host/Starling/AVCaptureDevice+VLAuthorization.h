#pragma once

#include <functional>
#include <string>

// AVFoundation's media types and authorisation status, as the kit's access
// wrappers take and answer them.
inline constexpr const char* AVMediaTypeVideo = "vide";
inline constexpr const char* AVMediaTypeAudio = "soun";
enum AVAuthorizationStatus : long {
  AVAuthorizationStatusNotDetermined = 0,
  AVAuthorizationStatusRestricted = 1,
  AVAuthorizationStatusDenied = 2,
  AVAuthorizationStatusAuthorized = 3,
};

// The kit's category on AVCaptureDevice. The completion runs on a thread of
// the system's choosing once the user answered.
AVAuthorizationStatus vl_authorizationStatusForMediaType(const std::string& mediaType);
void vl_requestAccessForMediaType(const std::string& mediaType, std::function<void(bool granted)> completionHandler);
