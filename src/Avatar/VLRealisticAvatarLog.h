#pragma once

#include <string>

// A line of a realistic-avatar facade: "[Class] message" from "-[Class selector]".
void VLRealisticAvatarLog(const char* className, const char* selector, const std::string& message, int line);
