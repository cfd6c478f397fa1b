/*
 * Defines one coach-mark identifier and three client version strings as constants that cannot be
 * repointed.
 */
#include "Wren/VLCoachMarkDefines.h"

// The simulated host's configuration.
const char* const kCoachMark_SmartRecognitionToast = "SmartRecognitionToast";
const char* const kCoachMark_Version_6_6_0 = "6.6.0";
const char* const kCoachMark_Version_6_6_10 = "6.6.10";
const char* const kCoachMark_Version_6_7_0 = "6.7.0";
