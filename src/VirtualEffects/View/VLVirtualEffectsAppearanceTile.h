#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSEvent.h"
#include "Starling/PVLSliderView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLPopUpButton.h"
#include "VirtualEffects/Common/VLVEVideoSettingItem.h"

// The Appearance section's one tile: touch up, low light (Auto or Manual,
// a level in Manual), portrait lighting where supported, auto framing and
// pose correction where offered, each a row with its slider. It keeps no
// setting: it reads its process's each time it appears and writes at once,
// and registers no observer, so a change made elsewhere shows on the next
// appearance or re-measure. Copy is the effects copy: its backend answers,
// its setting row makes the rows.
template <class Copy>
class VLVirtualEffectsAppearanceTile : public NSCollectionViewItem {
 public:
  using Row = typename Copy::VideoSettingRow;

  static constexpr double kMargin = 16;
  static constexpr double kRowHeight = 24;
  static constexpr double kPopUpHeight = 26;
  static constexpr double kSliderHeight = PVLSliderView::kHeight;
  static constexpr int kSceneHostPage = 3;
  // Telemetry names of the touch-up and low-light toggles and the mode pop-up.
  static constexpr std::int32_t kTrackTouchUp = 176;
  static constexpr std::int32_t kTrackLowLight = 178;
  static constexpr std::int32_t kTrackLowLightMode = 179;

  // The bordered view, its rows pinned, and the menu following appearance
  // changes; once, on the first appearance (or the first call).
  void loadViewIfNeeded();
  void loadView();
  void viewDidLoad();
  void viewWillAppear() {
    loadViewIfNeeded();
    updateView();
  }
  // Arrows and Space go to the window, which moves through the page.
  void keyDown(const NSEvent& event);

  long scene() const { return scene_; }
  void setScene(long scene) { scene_ = scene; }

  void initSubviews();
  void updateView();
  void relayoutSubViews();
  void remakeVideoSettingItem(const std::shared_ptr<Row>& row, const std::shared_ptr<NSView>& below);
  void remakePoseCorrectionSlider();

  void updateAutoFrameItem();
  void updateTouchUpCheckButton();
  void updateTouchUpSlider();
  void udpateLightAdaptionCheckButton();
  void updatelightAdaptionPopUpButton();
  void updateLightAdaptionSlider();
  void updatePortraitLightingCheckButton();
  void updatePoseCorrectionItem();
  void updatePoseCorrectionSlider();
  void updateMenuAppearance();

  void onTouchUpCheckButton(PVLToggleView& toggle);
  void onTouchUpSlider(PVLSliderView& slider);
  void onLightAdaptionCheckButton(PVLToggleView& toggle);
  void onToggleLightAdaptionAdaptively(VLPopUpButton& popUp);
  void onLightAdaptionSlider(PVLSliderView& slider);
  void onPortraitLightingCheckButton(PVLToggleView& toggle);
  void applyPortraitLightingEnabled(bool enabled);
  void onAutoFrameItem(PVLToggleView& toggle);
  void onPoseCorrectionItem(PVLToggleView& toggle);
  void applyPoseCorrectionEnabled(bool enabled);
  void onPoseCorrectionSlider(PVLSliderView& slider);

  const std::shared_ptr<Row>& touchUpItem();
  const std::shared_ptr<Row>& lightAdaptionItem();
  const std::shared_ptr<Row>& portraitLightingItem();
  const std::shared_ptr<Row>& autoFrameItem();
  const std::shared_ptr<Row>& poseCorrectionItem();
  const std::shared_ptr<PVLSliderView>& touchUpSlider();
  const std::shared_ptr<PVLSliderView>& lightAdaptionSlider();
  const std::shared_ptr<PVLSliderView>& poseCorrectionSlider();
  const std::shared_ptr<VLPopUpButton>& lightAdaptionPopUpButton();

  // The rows as stacked: from the top margin to the last shown view's
  // bottom plus the bottom margin, after a layout pass.
  double stackedHeight() const;

 private:
  using ToggleHandler = void (VLVirtualEffectsAppearanceTile::*)(PVLToggleView&);
  using SliderHandler = void (VLVirtualEffectsAppearanceTile::*)(PVLSliderView&);
  std::shared_ptr<Row> makeRow(const std::string& icon, const std::string& title, const std::string& help,
                               const std::string& label, ToggleHandler handler);
  std::shared_ptr<PVLSliderView> makeSlider(const std::string& label, double value, SliderHandler handler,
                                            bool onlyWhenFlagged);
  // Asks for the component first; the toggle goes back off unless it installs.
  void downloadThenApply(std::uint64_t kind, const std::shared_ptr<Row>& row,
                         void (VLVirtualEffectsAppearanceTile::*apply)(bool));
  void remeasure();
  static bool isPinholeInstalled();

  long scene_ = 0;
  bool loaded_ = false;
  std::shared_ptr<Row> touchUpItem_, lightAdaptionItem_, portraitLightingItem_, autoFrameItem_, poseCorrectionItem_;
  std::shared_ptr<PVLSliderView> touchUpSlider_, lightAdaptionSlider_, poseCorrectionSlider_;
  std::shared_ptr<VLPopUpButton> lightAdaptionPopUpButton_;
};

#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile+Refresh.h"
#include "VirtualEffects/View/VLVirtualEffectsAppearanceTile+Rows.h"
