#pragma once

namespace velt_host {

// The profile menu, the account menu and the credits popup as they are now
// (VeltHostProfileMenuCommands.cpp).
bool printProfileMenuState();

}  // namespace velt_host
