#pragma once

#include <string>
#include <vector>

namespace velt_host {

// "account <field> <value>": one main-application fact by name (a text in
// double quotes is a JSON string) (VeltHostAccountCommands.cpp).
bool setAccountField(const std::vector<std::string>& args);
// My Account's lists and encryption entrance (VeltHostAccountDevicesCommands.cpp).
void printAccountDevices();

}  // namespace velt_host
