#pragma once

#include <memory>
#include <utility>

#include "SettingsServiceClient/IVLPSEffectsSink.h"
#include "SettingsServiceClient/VLPSMgr.h"
#include "SettingsServiceClient/VLPSSceneContext.h"
#include "Starling/VLRouterCenter.h"
#include "ps/PSTypes.h"

// The two ways a service callback reaches router targets, both on the calling
// thread. Scene-filtered: only the targets registered with the scene's
// context. Unfiltered: every target of the protocol.
template <class P, class F>
void VLPSPostToContext(const std::shared_ptr<VLPSSceneContext>& context, F&& call) {
  if (!context) return;
  VLRouterCenter::shared().posterForProtocol<P>(static_cast<const void*>(context.get())).post(std::forward<F>(call));
}

template <class P, class F>
void VLPSPostFiltered(ps::PSScene scene, F&& call) {
  VLPSPostToContext<P>(VLPSMgr::sceneContextForPSScene(scene), std::forward<F>(call));
}

template <class P, class F>
void VLPSPostUnfiltered(F&& call) {
  VLRouterCenter::shared().posterForProtocol<P>().post(std::forward<F>(call));
}

// An effect callback handed to the effects sink first (the main process's
// effects adapter); nothing in a meeting process, which has none.
template <class F>
void VLPSCallEffectsAdapter(F&& call) {
  if (auto sink = VLPSEffectsSink()) call(*sink);
}
