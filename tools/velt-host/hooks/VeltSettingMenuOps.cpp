// The kit's pop-up menu on screen, whichever view opened it, as an operation
// of the effects hook: {"op": "menu-choose", "title"} chooses its entry of
// that title as the user does.
#include <string>

#include <nlohmann/json.hpp>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Starling/VLHMenu.h"
#include "VeltSettingEffectsHook.h"

namespace {

const bool kMenuOps = VeltSettingRegisterEffectsOp(
    "menu-choose", [](VLVirtualEffectsMgrCore&, const nlohmann::json& request) -> nlohmann::json {
      auto menu = VLHMenu::topShownMenuForTesting();
      if (!menu) return {{"error", "no menu on screen"}};
      auto title = request.value("title", std::string());
      if (!menu->chooseItemForTesting(title)) return {{"error", "no enabled entry \"" + title + "\""}};
      DispatchWaitForPoolIdle();
      NSRunLoop::mainRunLoop().runUntilIdle();
      return nlohmann::json::object();
    });

}  // namespace
