#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AppKit/NSEvent.h"
#include "Foundation/VLClassName.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/PVLDropdownInputField.h"
#include "Starling/PVLSliderView.h"
#include "Starling/PVLToggleView.h"
#include "Starling/VLBaseViewController.h"

// The camera appearance panel's content: touch up with its strength, low
// light with Auto or Manual and a level, portrait lighting where the machine
// has it, and auto framing. It keeps no setting: each refresh reads the
// process's, each change writes at once. Main thread only.
// Copy: AppearanceRow, AppearancePanelView, effectsBackend() (the effects
// backend of the process) and EffectsManager, kAppearanceInterfaceName (how
// the missing-interface lines name the settings interface),
// kLogsMissingAutoFraming, backend().hasAutoFramingInterface(), and
// appearanceContentAppeared / Disappeared(controller), the process's own
// registrations while shown.
template <class Copy>
class VLRAAppearanceSettingsViewControllerBase : public VLBaseViewController {
 public:
  // The copy's class this template is the base of.
  using Self = typename Copy::AppearanceContent;
  // Each copy's lines name the copy.
  static constexpr std::string_view kVLLogClassName = VLClassName<Self>;
  using Row = typename Copy::AppearanceRow;
  using PanelView = typename Copy::AppearancePanelView;

  static constexpr double kInset = 16;
  static constexpr double kRowHeight = 24;
  static constexpr double kPopUpWidth = 150;
  static constexpr double kBorderWidth = 1;
  static constexpr double kCornerRadius = 10;
  static constexpr double kSliderInitialValue = 50;
  // The bottom inset sizes the panel around the column; it moves no row.
  static constexpr double kBottomPriority = 250;
  static constexpr int kPopUpSize = 1;
  static constexpr std::size_t kAutoIndex = 0;
  static constexpr std::size_t kManualIndex = 1;
  static constexpr std::int32_t kTrackTouchUp = 176;
  static constexpr std::int32_t kTrackLowLight = 178;
  static constexpr std::int32_t kTrackLowLightMode = 179;

  std::optional<std::string> nibName() const { return std::nullopt; }
  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear() override;
  void viewWillDisappear() override;
  // Arrows and Space go to the panel window; the rest to the base.
  void keyDown(const NSEvent& event) override;

  void reload() {
    VL_CHECK_MAIN_THREAD();
    updateView();
  }
  // Every control from the process's settings, then the relayout.
  void updateView();
  const std::function<void()>& contentLayoutDidChange() const { return contentLayoutDidChange_; }
  void setContentLayoutDidChange(std::function<void()> block) { contentLayoutDidChange_ = std::move(block); }
  void focusInitialAccessibilityElement();
  void announceTouchUpControlAfterDelay(double delay);
  std::vector<std::shared_ptr<NSView>> focusOrderedSubviews();
  std::shared_ptr<NSView> firstAccessibilityFocusControl();

  std::shared_ptr<PanelView> panelView() { return std::dynamic_pointer_cast<PanelView>(view()); }
  const std::shared_ptr<Row>& touchUpItem();
  const std::shared_ptr<Row>& lightAdaptionItem();
  const std::shared_ptr<Row>& portraitLightingItem();
  const std::shared_ptr<Row>& autoFrameItem();
  const std::shared_ptr<PVLSliderView>& touchUpSlider();
  const std::shared_ptr<PVLSliderView>& lightAdaptionSlider();
  const std::shared_ptr<PVLDropdownInputField>& lightAdaptionPopUpButton();
  std::vector<std::shared_ptr<Row>> rows() {
    return {touchUpItem(), lightAdaptionItem(), portraitLightingItem(), autoFrameItem()};
  }

  void onTouchUpCheckButton(PVLToggleView& toggle);
  void onTouchUpSlider(PVLSliderView& slider);
  void onLightAdaptionCheckButton(PVLToggleView& toggle);
  void applyLightAdaptionAuto(bool automatic, const std::string& context);
  void onLightAdaptionSlider(PVLSliderView& slider);
  void onPortraitLightingCheckButton(PVLToggleView& toggle);
  void onAutoFrameItem(PVLToggleView& toggle);

 private:
  using ToggleHandler = void (VLRAAppearanceSettingsViewControllerBase::*)(PVLToggleView&);
  using SliderHandler = void (VLRAAppearanceSettingsViewControllerBase::*)(PVLSliderView&);
  std::shared_ptr<Row> makeRow(const char* icon, const std::string& title, const char* help, const std::string& label,
                               ToggleHandler handler);
  std::shared_ptr<PVLSliderView> makeSlider(const std::string& label, SliderHandler handler);
  void initSubviews();
  void updateAutoFrameItem();
  void updateTouchUpCheckButton();
  void updateTouchUpSlider();
  void updateLightAdaptionCheckButton();
  void updatelightAdaptionPopUpButton();
  void updateLightAdaptionSlider();
  void updatePortraitLightingCheckButton();
  void relayoutSubViews();
  void pinHorizontalAndHeight(const std::shared_ptr<NSView>& v, const std::shared_ptr<NSView>& below);
  void startPinholeDownload();

  std::function<void()> contentLayoutDidChange_;
  std::shared_ptr<Row> touchUpItem_, lightAdaptionItem_, portraitLightingItem_, autoFrameItem_;
  std::shared_ptr<PVLSliderView> touchUpSlider_, lightAdaptionSlider_;
  std::shared_ptr<PVLDropdownInputField> lightAdaptionPopUpButton_;
  // A download that succeeded has re-run the handler once; a second success
  // with the component still missing would only prompt again.
  bool rerunAfterDownload_ = false;
};

#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase+UI.h"
