#pragma once

#include <memory>
#include <utility>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/VLRouterCenter.h"

// How the realistic-avatar flow, its pages and the appearance panel take the
// events of their process. The meeting's host and the settings service post
// on threads of their own and wait for nothing; the handlers touch views.
// On the main thread the event runs at once. From any other thread it is
// queued on the main queue, in arrival order, with what the caller captured
// (copy the arguments into the event), and it reaches the receiver only if
// the receiver is still alive and still registered for Protocol then.
//
//   void psVideoDeviceChanged(const std::string& id) override {
//     VLRADeliverOnMain<VLPSVideoSinkProtocol>(*this, [id](Page& page) { page.cameraChanged(id); });
//   }
template <class Protocol, class Receiver, class Event>
void VLRADeliverOnMain(Receiver& receiver, Event&& event) {
  if (NSThread::isMainThread()) {
    event(receiver);
    return;
  }
  std::weak_ptr<Receiver> weak = receiver.weakSelf(&receiver);
  VLDispatchMainAsyncSafe([weak, event = std::forward<Event>(event)]() mutable {
    auto strong = weak.lock();
    if (!strong) return;
    if (!VLRouterCenter::shared().isTargetRegistered<Protocol>(strong.get())) return;
    event(*strong);
  });
}
