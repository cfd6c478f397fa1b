#pragma once

// The chat base's coach-mark identifiers and the client versions they are
// shown between. Values belong to the host; callers pass them on as given.
extern const char* const kCoachMark_SmartRecognitionToast;
extern const char* const kCoachMark_Version_6_6_0;
extern const char* const kCoachMark_Version_6_6_10;
extern const char* const kCoachMark_Version_6_7_0;
