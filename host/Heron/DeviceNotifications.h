#pragma once

// Notifications the host's conference layer names for camera changes.
// kNoti_Device_cam carries the status under kParam_Device_Info_Ret.
inline constexpr const char* kNoti_Device_cam = "kNoti_Device_cam";
inline constexpr const char* kParam_Device_Info_Ret = "kParam_Device_Info_Ret";
inline constexpr const char* kNoti_Selected_Camera_Changed = "kNoti_Selected_Camera_Changed";
