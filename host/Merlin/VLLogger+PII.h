#pragma once

#include <string>

// The logger's masking of personal data in a log line (rotatePIINSString:):
// letters and digits are rotated so the text is not readable at a glance,
// and support, who know the rotation, can still match it.
std::string vl_rotatePIINSString(const std::string& text);
