#include "Kestrel/VLXProcEventPoster.h"

#include <string>

#include "Kestrel/VLXProcEventBus.h"

void VLXProcEventPoster::postFromPT(int eventId, const nlohmann::json& userInfo) {
  VLXProcEventBus::fromPTBus()->publishCallToPath(kEventPathPrefix + std::to_string(eventId), userInfo);
}
