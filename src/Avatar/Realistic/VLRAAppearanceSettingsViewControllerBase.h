#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Starling/VLBaseViewController.h"

// The appearance panel's content in its first form: the panel view with its
// four rows (touch up, low light, portrait lighting, auto framing) and the
// entry points the panel window uses. It reads no setting yet; the rows
// show their titles and icons, switched off. Main thread only.
// Traits: Row (the panel row) and PanelView (the root view).
template <class Traits>
class VLRAAppearanceSettingsViewControllerBase : public VLBaseViewController {
 public:
  using Row = typename Traits::Row;
  using PanelView = typename Traits::PanelView;

  static constexpr double kInset = 16;
  static constexpr double kRowGap = 8;
  static constexpr double kRowWidth = 248;
  static constexpr double kRowHeight = 32;
  // Lays the panel's edges around the rows without moving them.
  static constexpr double kEdgePriority = 250;

  std::optional<std::string> nibName() const { return std::nullopt; }
  void loadView() override;
  void viewDidLoad() override;

  // Every control shows the current setting (here: none to read), then the
  // controls are laid out again.
  void reload() { updateView(); }
  void updateView();
  // Called after each relayout; set by the window once it has reloaded.
  const std::function<void()>& contentLayoutDidChange() const { return contentLayoutDidChange_; }
  void setContentLayoutDidChange(std::function<void()> block) { contentLayoutDidChange_ = std::move(block); }
  // The first visible control takes the keyboard and VoiceOver, on a later
  // turn of the main queue.
  void focusInitialAccessibilityElement();
  // VoiceOver reads the touch-up switch's label after the delay.
  void announceTouchUpControlAfterDelay(double delay);
  std::vector<std::shared_ptr<NSView>> focusOrderedSubviews();
  std::shared_ptr<NSView> firstAccessibilityFocusControl();

  std::shared_ptr<PanelView> panelView() { return std::dynamic_pointer_cast<PanelView>(view()); }
  const std::shared_ptr<Row>& touchUpItem();
  const std::shared_ptr<Row>& lowLightItem();
  const std::shared_ptr<Row>& portraitLightingItem();
  const std::shared_ptr<Row>& autoFramingItem();
  std::vector<std::shared_ptr<Row>> rows() {
    return {touchUpItem(), lowLightItem(), portraitLightingItem(), autoFramingItem()};
  }

 private:
  std::shared_ptr<Row> makeRow(const char* icon, const std::string& title);
  void setupUI();
  void layoutViews();

  std::function<void()> contentLayoutDidChange_;
  std::shared_ptr<Row> touchUpItem_, lowLightItem_, portraitLightingItem_, autoFramingItem_;
};

#include "Avatar/Realistic/VLRAAppearanceSettingsViewControllerBase+UI.h"
