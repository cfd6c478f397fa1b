#pragma once

#include <memory>

#include "Starling/VLUnsharablePanel.h"

// The appearance panel's window: rounded, floating one level up, fixed in
// place, kept on screen when the application is inactive. Escape in it is
// its controller's cancelOperation.
class VLRAAppearanceSettingsPanelWindow : public VLUnsharablePanel {
 public:
  static constexpr double kCornerRadius = 12;
  static constexpr unsigned kUtilityWindowStyle = 1 << 4;
  static constexpr long kFloatingLevel = 1;
  static constexpr const char* kAccessibilityTitle = "Appearance settings";

  using VLUnsharablePanel::VLUnsharablePanel;
  static std::shared_ptr<VLRAAppearanceSettingsPanelWindow> initWithContentRect(NSRect contentRect) {
    return made<VLRAAppearanceSettingsPanelWindow>(contentRect);
  }
  bool acceptsFirstResponder() const override { return true; }

 protected:
  template <class Panel>
  static std::shared_ptr<Panel> made(NSRect contentRect) {
    auto panel = std::make_shared<Panel>(contentRect, NSWindowStyleMaskBorderless);
    static_cast<VLRAAppearanceSettingsPanelWindow&>(*panel).configure(contentRect);
    return panel;
  }

 private:
  void configure(NSRect contentRect);
};
