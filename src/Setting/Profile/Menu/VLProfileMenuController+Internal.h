#pragma once

#include <cstdint>
#include <memory>

#include "Osprey/IVLPTRouterCenter.h"
#include "Starling/VLRouterCenter.h"

// What the controller's files share: the host's look-ups at the moment of use.
namespace vl_profile_menu {
inline constexpr std::int32_t kEventTypeAction = 19;
// The user-defaults date until which the copy-chat-link row shows NEW.
inline constexpr const char* kChatLinkBadgeKey = "kVLDirectLinkNewBadgeDefaultsKey";

template <class P>
std::shared_ptr<P> hostSingleton() {
  return VLRouterCenter::shared().singletonForProtocol<P>();
}
// A manager of the main application's own router.
template <class P>
std::shared_ptr<P> mainAppSingleton() {
  auto router = hostSingleton<IVLPTRouterCenter>();
  return router ? router->singletonForProtocol<P>() : nullptr;
}
}  // namespace vl_profile_menu
