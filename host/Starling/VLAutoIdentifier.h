#pragma once

#include <string>

// A string unique within the process, never handed out twice.
std::string VLAutoIdentifier();
