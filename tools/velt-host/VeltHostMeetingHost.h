#pragma once

namespace velt_host {

// The apps platform and the personal wallpapers over velt-host's catalogue
// (VeltHostMeetingCommands.cpp).
void installMeetingHost();

}  // namespace velt_host
