#pragma once

#include <cstdint>
#include <string>

#include "SettingDialog/Page/VLSettingItemController.h"

// The Accessibility panel's events: the chat display size through the font
// size steps, the caption font size published to the meetings, restored
// alerts confirmed. Keeps the panel's index in step with the application's
// rate. Main thread only.
class VLAccessibilitySettingController : public VLSettingItemController {
 public:
  VLAccessibilitySettingController();
  ~VLAccessibilitySettingController() override;
  VLSettingItemType type() const override { return 9; }

  void initModule() override;
  void onSettingUIEvent(VUIClientSettingEventParam* eventParam) override;
  void trackSettingInteractionWithName(std::int32_t name, std::int32_t type, const std::string& oldValue,
                                       const std::string& newValue);
  void notifyCaptionFontSizeChanged(std::uint64_t size);
  void setupAccessibility();
  void fontSizeChanged();
};

inline constexpr const char* kSetting_ClosedCaptionFontSizeChanged = "kSetting_ClosedCaptionFontSizeChanged";
