// The effects page's camera preview and the camera switch, through the
// preview's test API.

#include <memory>

#include "IVeltHostPreviewHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "testing/Effects/EffectsPreviewTestApi.h"

namespace {

using velt_testing::EffectsPreviewTestApi;

constexpr const char* kNoManager = "no effects manager";

// The preview calls go through onPreview, which looks the preview up again each time, so no
// pointer to it is kept between calls.
class PreviewHooks final : public IVeltHostPreviewHooks {
 public:
  // An action that does nothing leaves just the state to be answered.
  Answer preview() override {
    return onPreview([](EffectsPreviewTestApi&) {});
  }

  Answer click(VeltHostPreviewControl control) override {
    return onPreview([control](EffectsPreviewTestApi& p) {
      // Any control other than Rotate is taken as Color, so a new enum value needs its own case
      // here.
      p.click(control == VeltHostPreviewControl::Rotate ? EffectsPreviewTestApi::Control::Rotate
                                                        : EffectsPreviewTestApi::Control::Color);
    });
  }

  Answer mouse(double x, double y, bool move) override {
    // Capturing x, y and move by reference is sound because onPreview runs the action before it
    // returns.
    return onPreview([&](EffectsPreviewTestApi& p) { p.mouse(NSPoint{x, y}, move); });
  }

  velt_testing::Result<> switchCamera(const std::string& id, const std::optional<std::string>& name) override {
    // Asked as the effects hook was: its manager made first.
    if (!VeltSettingEffectsManager()) return velt_testing::Result<>::refused(kNoManager);
    return EffectsPreviewTestApi::switchCamera(id, name);
  }

 private:
  template <class Act>
  static Answer onPreview(Act act) {
    auto* manager = VeltSettingEffectsManager();
    if (!manager) return Answer::refused(kNoManager);
    auto preview = EffectsPreviewTestApi::onWindow(*manager);
    if (!preview) return Answer::refused(preview.refusal());
    act(preview.value());
    // The state is read after the action, so the answer shows what the click or mouse event
    // changed.
    return preview.value().state();
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostPreviewHooks>(std::make_unique<PreviewHooks>());

}  // namespace
