// The areas not yet typed reach velt-host as the JSON hooks they were.

#include <memory>

#include "IVeltHostLegacyHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VeltSettingServiceHook.h"

namespace {

class LegacyHooks final : public IVeltHostLegacyHooks {
 public:
  const VeltHostLegacyJSONHooks& json() const override { return kJSON; }

 private:
  static constexpr VeltHostLegacyJSONHooks kJSON = {VeltSettingServiceRequest, VeltSettingEffectsRequest};
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostLegacyHooks>(std::make_unique<LegacyHooks>());

}  // namespace
