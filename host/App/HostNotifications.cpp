#include "App/HostNotifications.h"

// Compared by identity, as the host compares its constant objects.
const char* const kParam_CameraControl = "kParam_CameraControl";
