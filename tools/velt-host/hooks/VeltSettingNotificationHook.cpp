// Tabs-hook operations of the Notifications & Sounds tab for the simulated
// host: a panel event as the engine raises it, and the phone module's posts.

#include <nlohmann/json.hpp>

#include "App/VLSIPCallHelperProtocol.h"
#include "Curlew/VUIClientSettingEventParam.h"
#include "Foundation/NSJSONPayload.h"
#include "SettingDialog/EventBridge/VLSettingEventHandleMgr.h"
#include "Starling/VLRouterCenter.h"
#include "VeltSettingTabsHook.h"

namespace {

// {"id": 228, "value": 0}: the value is a boolean or a whole number, or absent.
nlohmann::json panelEvent(const nlohmann::json& request) {
  NSJSONPayload payload(request);
  auto id = payload.integer<std::uint32_t>("id");
  if (!id) return {{"error", "no event id"}};
  VUIClientSettingEventParam param;
  param.eventId = *id;
  if (const auto* value = payload.value("value")) {
    if (value->is_boolean())
      param.arg1 = value->get<bool>();
    else if (auto number = NSJSONPayload::integerValue<std::int64_t>(*value))
      param.arg1 = *number;
  }
  auto mgr = VLSettingEventHandleMgr::shared();
  mgr->handler().setHandleMgr(mgr);
  mgr->handler().OnSettingUIEvent(param);
  return {{"event", *id}};
}

// {"kind": "ringtone-settings" | "call-queue"}.
nlohmann::json phoneEvent(const nlohmann::json& request) {
  auto kind = NSJSONPayload(request).string("kind").value_or("");
  auto poster = VLRouterCenter::shared().posterForProtocol<VLSIPCallHelperProtocol>();
  if (kind == "ringtone-settings")
    poster.post([](VLSIPCallHelperProtocol& t) { t.onReceiveCallSettingUpdated(true); });
  else if (kind == "call-queue")
    poster.post([](VLSIPCallHelperProtocol& t) { t.onCallQueueSettingUpdated(); });
  else
    return {{"error", "no such phone event"}};
  return {{"posted", kind}};
}

const bool kNotificationOps =
    VeltSettingRegisterTabsOp("event", panelEvent) && VeltSettingRegisterTabsOp("phone-event", phoneEvent);

}  // namespace
