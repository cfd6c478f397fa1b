#pragma once

// Notification names and objects the host posts.
inline constexpr const char* kNoti_ChatUIEx_Installed = "kNoti_ChatUIEx_Installed";
inline constexpr const char* kNoti_PTProcessShouldTerminate = "kNoti_PTProcessShouldTerminate";
inline constexpr const char* kNoti_PTProcessWillTerminate = "kNoti_PTProcessWillTerminate";
// Posted as the user logs out.
inline constexpr const char* kNoti_LogOut = "Noti_LogOut";
inline constexpr const char* kParam_ConfNotifyPTCloseSetting = "kParam_ConfNotifyPTCloseSetting";
// The object of kParam_ConfNotifyPTCloseSetting when the camera control asks
// Settings to close its video tab. Compared by identity.
extern const char* const kParam_CameraControl;
