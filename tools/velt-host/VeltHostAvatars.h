#pragma once

namespace velt_host {

// The Avatars section and what it shows beside its tiles: the signed-out
// card and the web-settings tile (VeltHostAvatarCommands.cpp,
// VeltHostAvatarTileCommands.cpp).
bool printAvatars();
bool printAvatarNotices();

}  // namespace velt_host
