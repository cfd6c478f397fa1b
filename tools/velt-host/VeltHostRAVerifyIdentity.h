#pragma once

#include <string>
#include <vector>

// The likeness check's host facts, which ra-host hands on
// (VeltHostRAVerifyIdentityCommands.cpp): verify <status>, verify-error
// <code>, verify-refuse enable|update|disable, moderation <state>. NO for
// other words.
bool VeltHostRAVerifyHostFact(const std::vector<std::string>& words);
