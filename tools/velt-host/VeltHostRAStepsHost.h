#pragma once

#include <string>
#include <vector>

// The host's events of the realistic-avatar flow's appearance and outfit
// steps, as "ra-host" subcommands (VeltHostRAStepsCommands.cpp): garment
// <type> <index> <result>, style-preview <result>, elements-updated,
// upload-done yes|no. False for anything else.
bool VeltHostRAStepsHostFact(const std::vector<std::string>& arguments);
