/*
 * Records each event among the simulated meeting's calls under one fixed name, with source,
 * location and name in that order; the context is dropped.
 */
#include "Egret/VLMEventTracker.h"

#include "Egret/Egret+Internal.h"

void VLMEventTracker::trackVideoAvatarClientInteractionWithEventSource(std::int32_t source, std::int32_t location,
                                                                       std::int32_t name,
                                                                       const nlohmann::json& context) {
  (void)context;
  vl_egret::state().call("trackVideoAvatarClientInteraction", source, location, name);
}
