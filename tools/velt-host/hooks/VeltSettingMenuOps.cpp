// The kit's pop-up menu on screen, whichever view opened it, as an operation
// of the effects hook: {"op": "menu-choose", "title"} chooses its entry of
// that title as the user does.
#include <string>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "VeltSettingEffectsHook.h"
#include "testing/Menu/PopUpMenuTestApi.h"

namespace {

const bool kMenuOps = VeltSettingRegisterEffectsOp(
    "menu-choose", [](VLVirtualEffectsMgrCore&, const nlohmann::json& request) -> nlohmann::json {
      auto menu = velt_testing::PopUpMenuTestApi::shown();
      if (!menu) return {{"error", "no menu on screen"}};
      if (auto chosen = menu->choose(request.value("title", std::string())); !chosen)
        return {{"error", chosen.refusal()}};
      DispatchWaitForPoolIdle();
      NSRunLoop::mainRunLoop().runUntilIdle();
      return nlohmann::json::object();
    });

}  // namespace
