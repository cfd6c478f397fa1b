/*
 * Builds the editor's screen and relays between its views and the delegate. New tabs and items
 * come in through the update methods, which store them and then reload the strip or the grid;
 * datasInSegmentView and datasInElementView hand the stored lists to those views. Picks and button
 * clicks go the other way, out to the delegate. The delegate is held weakly and asked whether it
 * responds before a message is sent, so a missing one is skipped. The subviews are created on
 * first use and then kept.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Avatar/Editor/VLHumanAvatarControllerDelegateBase.h"
#include "Egret/VLMEventTracker.h"
#include "Foundation/VLThreadCheck.h"
#include "Kestrel/VLAlertPanel.h"
#include "Plover/Custom3DAvatarComponent.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLBaseViewController.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLFont.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"

// The cartoon avatar editor: the live preview, the strip of category tabs,
// the grid of the chosen tab's items, Cancel and Apply. It is passive: its
// delegate (the avatar creator manager) decides everything and hands it what
// it shows. Main thread only.
template <class Copy>
class VLHumanAvatarControllerBase : public VLBaseViewController,
                                    public Copy::SegmentDelegate,
                                    public Copy::ElementViewDelegate {
 public:
  using Self = typename Copy::Controller;
  // The manager adopts the base, so its header needs no editor class.
  using Delegate = VLHumanAvatarControllerDelegateBase<Copy>;
  using Preview = typename Copy::VideoPreview;
  using SegmentView = typename Copy::SegmentView;
  using SegmentConfig = typename Copy::SegmentConfig;
  using CellData = typename Copy::SegmentCellData;
  using ElementView = typename Copy::ElementView;
  using Model = typename Copy::ElementModel;
  using TitleData = typename Copy::TitleData;
  static constexpr double kRootRadius = 8;
  static constexpr double kPreviewRadius = 12;
  static constexpr double kInset = 16;
  static constexpr double kPreviewHeight = 279;
  static constexpr double kStripHeight = 25;
  static constexpr double kButtonHeight = 32;
  static constexpr double kButtonGap = 16;
  static constexpr double kCancelMargin = 16;
  static constexpr double kApplyMargin = 33;
  static constexpr double kApplyFontSize = 14;
  static constexpr int kCancelTypograph = 6;
  static constexpr NSSize kIconSize{60, 60};
  static constexpr int kAlertLayoutDirection = 1;
  static constexpr NSSize kPromptMaxSize{560, 200};
  static constexpr NSSize kPromptMinSize{500, 150};
  static constexpr std::int32_t kApplyEventSource = 91;
  static constexpr std::int32_t kApplyEventLocation = 108;
  static constexpr std::int32_t kApplyEventName = 413;

  // The controller has to be owned by a shared_ptr: the strip, grid and button accessors call
  // shared_from_this, which fails without an owner, so they cannot run from a constructor either.
  static std::shared_ptr<Self> make() { return std::make_shared<Self>(); }

  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  const std::vector<std::shared_ptr<TitleData>>& titleDataAry() const { return titleDataAry_; }
  const std::vector<std::shared_ptr<CellData>>& segmentDataAry() const { return segmentDataAry_; }
  const std::vector<std::shared_ptr<Model>>& elementDataAry() const { return elementDataAry_; }
  // The unsaved-changes prompt last shown, while it lives.
  std::shared_ptr<VLAlertPanel> exitView() const { return exitView_.lock(); }

  // Created on the first call and kept, so an update that arrives before the view loads works on
  // the same preview that setupSubviews adds later.
  const std::shared_ptr<Preview>& videoPreview() {
    if (!videoPreview_) {
      videoPreview_ = std::make_shared<Preview>();
      videoPreview_->setCornerRadius(kPreviewRadius);
    }
    return videoPreview_;
  }
  const std::shared_ptr<SegmentView>& titlesView() {
    if (!titlesView_) {
      titlesView_ = SegmentView::initWithConfig(SegmentConfig::defaultConfig());
      // The segment delegate is a separate base class from the view controller that
      // shared_from_this points to, so a dynamic cast is used to cross over to it. The grid's
      // delegate is set the same way.
      titlesView_->setDelegate(std::dynamic_pointer_cast<typename Copy::SegmentDelegate>(shared_from_this()));
    }
    return titlesView_;
  }
  const std::shared_ptr<ElementView>& elementView() {
    if (!elementView_) {
      elementView_ = ElementView::initWithIconSize(kIconSize);
      elementView_->setDelegate(std::dynamic_pointer_cast<typename Copy::ElementViewDelegate>(shared_from_this()));
    }
    return elementView_;
  }
  const std::shared_ptr<VLButton>& cancelButton() {
    if (!cancelButton_) {
      // The controller owns the button and the button holds this block, so a strong capture would
      // keep both alive for good. A click after the controller is gone does nothing. Apply follows
      // the same rule.
      std::weak_ptr<Self> weak = self();
      cancelButton_ = VLButton::buttonWithTitle(
          localizedString("LN_Human_Avatar_Exit_Without_Saving_464490"),
          [weak](NSControl&) {
            if (auto controller = weak.lock()) controller->cancelButtonClick();
          },
          NSRect{});
      cancelButton_->setColorStyle(1);
      cancelButton_->setMargins(kCancelMargin, kCancelMargin);
      cancelButton_->setFont(fontWithTypograph(kCancelTypograph, false));
      // \x1B is the Escape character, so pressing Escape acts as a click on this button.
      cancelButton_->setKeyEquivalent("\x1B");
    }
    return cancelButton_;
  }
  const std::shared_ptr<VLButton>& doneButton() {
    if (!doneButton_) {
      std::weak_ptr<Self> weak = self();
      doneButton_ = VLButton::buttonWithTitle(
          localizedString("Apply"),
          [weak](NSControl& sender) {
            if (auto controller = weak.lock()) controller->doneButtonClick(sender);
          },
          NSRect{});
      doneButton_->setColorStyle(0);
      doneButton_->setMargins(kApplyMargin, kApplyMargin);
      doneButton_->setFont(vlBoldSystemFontOfSize(kApplyFontSize));
    }
    return doneButton_;
  }

  void viewDidLoad() override {
    VLBaseViewController::viewDidLoad();
    // The cast is unchecked: the controller's root view must be a VLBaseView.
    auto root = std::static_pointer_cast<VLBaseView>(view());
    root->setCornerRadius(kRootRadius);
    root->setVlBackgroundColor(StarlingColor::vlBackgroundColor());
    // Subviews go in first, because a constraint between two views needs them in one hierarchy and
    // layoutUI ties them to the root and to each other.
    setupSubviews();
    layoutUI();
  }
  void viewDidAppear() override {
    VL_CHECK_MAIN_THREAD();
    VLBaseViewController::viewDidAppear();
    videoPreview()->startPreview();
    // The delegate is told only after startPreview has returned, so whatever it sends in answer
    // reaches a preview that has already been asked to start.
    if (auto d = delegate(); d && d->respondsToHasStartedPreview()) d->hasStartedPreview();
    makeFirstResponderIfPossible(doneButton());
  }
  void viewWillDisappear() override {
    VL_CHECK_MAIN_THREAD();
    VLBaseViewController::viewWillDisappear();
    // Pairs with the start in viewDidAppear, so a controller that is shown again starts its
    // preview again.
    videoPreview()->stopPreview();
  }

  // The manager's updates.
  void updateTitleViewDatas(std::vector<std::shared_ptr<TitleData>> titles) {
    VL_CHECK_MAIN_THREAD();
    titleDataAry_ = std::move(titles);
    std::vector<std::shared_ptr<CellData>> cells;
    for (const auto& title : titleDataAry_) {
      // A null title gets no cell: {A, null, B} gives two cells, so titleDataAry_ and
      // segmentDataAry_ line up index for index only while no title is null.
      if (!title) continue;
      auto cell = std::make_shared<CellData>();
      cell->setWidth(title->width());
      cell->setMinWidth(title->minWidth());
      cell->setTitle(title->title());
      cell->setHeaderToolTip(title->headerToolTip());
      cell->setSelected(title->selected());
      cells.push_back(std::move(cell));
    }
    segmentDataAry_ = std::move(cells);
    // The reload comes last because datasInSegmentView returns segmentDataAry_; an earlier reload
    // would be given the old tabs.
    titlesView()->reloadData();
  }
  void selectIndex(std::int64_t index) {
    VL_CHECK_MAIN_THREAD();
    titlesView()->selectIndex(index);
  }
  // An empty list empties the grid.
  void updateElementViewDatas(std::vector<std::shared_ptr<Model>> items) {
    VL_CHECK_MAIN_THREAD();
    elementDataAry_ = std::move(items);
    elementView()->reloadData();
  }
  void updateElementItemWithData(const std::shared_ptr<Model>& item) {
    VL_CHECK_MAIN_THREAD();
    // Refreshes one item and leaves elementDataAry_ alone, so a model that is not already in the
    // list does not join it here. Null is ignored.
    if (item) elementView()->updateItemWithData(item);
  }
  void updatePreviewWithComponent(velt_data::Custom3DAvatarComponent component) {
    VL_CHECK_MAIN_THREAD();
    videoPreview()->applyPreviewWithComponent(std::move(component));
  }
  void updateHumanAvatarActiveLabel(int category) {
    VL_CHECK_MAIN_THREAD();
    videoPreview()->updateHumanAvatarActiveLabel(category);
  }

  // The strip's and the grid's delegate.
  std::vector<std::shared_ptr<CellData>> datasInSegmentView(SegmentView&) override { return segmentDataAry_; }
  bool respondsToSegmentViewShouldSelectIndex() const override { return true; }
  void segmentViewShouldSelectIndex(SegmentView&, std::int64_t index) override {
    // Only reports the tab. This method touches neither the strip nor the grid; the new tab's
    // items have to come back through updateElementViewDatas.
    if (auto d = delegate(); d && d->respondsToSelectTitleAtIndex()) d->selectTitleAtIndex(index);
  }
  // The vector is copied but its models are shared, so a change made to a model is seen by
  // everyone who holds it.
  std::vector<std::shared_ptr<Model>> datasInElementView(ElementView&) override { return elementDataAry_; }
  bool respondsToElementViewWillDeselectData() const override { return true; }
  void elementViewWillDeselectData(ElementView&, Model& data) override {
    if (auto d = delegate(); d && d->respondsToElementViewWillDeselectWithData())
      d->elementViewWillDeselectWithData(data);
  }
  bool respondsToElementViewDidSelectData() const override { return true; }
  void elementViewDidSelectData(ElementView&, Model& data) override {
    if (auto d = delegate(); d && d->respondsToElementViewDidSelectWithData()) d->elementViewDidSelectWithData(data);
  }

  // Cancel leaves at once when nothing would be lost, else asks.
  void cancelButtonClick() {
    VL_CHECK_MAIN_THREAD();
    auto d = delegate();
    // Asking is the default. The prompt is skipped only when the delegate can answer and says
    // there is no need for it; with no delegate, or one that does not implement the question, the
    // user is asked.
    if (d && d->respondsToNeedShowExitView() && !d->needShowExitView()) {
      if (d->respondsToHumanAvatarDidCancel()) d->humanAvatarDidCancel();
      return;
    }
    showExitView();
  }
  void showExitView() {
    auto alert = std::make_shared<VLAlertPanel>(NSRect{}, false, false, false, false);
    alert->initWithContentRect(NSRect{}, 0);
    alert->setImageIcon({});
    std::weak_ptr<Self> weak = self();
    alert->addButtonWithTitle(
        localizedString("LN_Human_Avatar_Exit_Without_Saving_464490"),
        [weak](VLAlertPanel&, bool* close) {
          *close = true;
          // Controller and delegate are looked up at the click, since the panel may outlive them.
          // If either is gone the panel still closes and no cancel is reported.
          auto controller = weak.lock();
          auto d = controller ? controller->delegate() : nullptr;
          if (d && d->respondsToHumanAvatarDidCancel()) d->humanAvatarDidCancel();
        },
        true, kAlertLayoutDirection);
    // Shared by Keep Editing and Escape: the panel closes and the delegate hears nothing, so the
    // edit goes on as it was.
    auto onlyClose = [](VLAlertPanel&, bool* close) { *close = true; };
    alert->addButtonWithTitle(localizedString("LN_Human_Avatar_Keep_Editing_464490"),
                              VLAlertPanel::ActionBlock(onlyClose), false, kAlertLayoutDirection);
    alert->setEscBlock(VLAlertPanel::ActionBlock(onlyClose));
    alert->setMaxSize(kPromptMaxSize);
    alert->setMinSize(kPromptMinSize);
    alert->setInfomationText(localizedString("LN_Human_Avatar_Sure_Exit_Tip_464490"));
    // The member is weak and the local pointer ends with this method, so it is the host below that
    // has to keep the panel alive.
    exitView_ = alert;
    auto window = view()->window();
    // With no window, or one that is not an alert host, the cast gives null and the panel is not
    // handed on.
    if (auto* host = dynamic_cast<VLAlertWindowHost*>(window.get())) host->setAlertWindow(alert);
  }
  // Apply: reported, disabled for good, handed to the manager, then the
  // user's be-right-back state is cleared.
  void doneButtonClick(NSControl& sender) {
    VL_CHECK_MAIN_THREAD();
    VLMEventTracker::trackVideoAvatarClientInteractionWithEventSource(kApplyEventSource, kApplyEventLocation,
                                                                      kApplyEventName, nullptr);
    // Disabled before the delegate is called, so a second click cannot ask for the same save while
    // the first is under way.
    sender.setEnabled(false);
    auto d = delegate();
    // Without a delegate that takes the save, the method ends here and the be-right-back state
    // stays as it was.
    if (!d || !d->respondsToHumanAvatarDidSave()) return;
    d->humanAvatarDidSave();
    Copy::backend().cleanBRBIfNeeded();
  }

 private:
  // The static cast is unchecked and holds because make creates the object as a Self.
  std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
  void setupSubviews() {
    auto root = view();
    root->addSubview(videoPreview());
    root->addSubview(titlesView());
    root->addSubview(elementView());
    root->addSubview(doneButton());
    root->addSubview(cancelButton());
  }
  void layoutUI() {
    auto root = view();
    using A = VLConstraintMaker::Attribute;
    const auto& preview = videoPreview();
    // Measured from the top of the root, the preview runs from 16 to 295 (16 + 279), the strip
    // from 311 to 336, and the grid starts at 352.
    vl_makeConstraints(preview, [&](VLConstraintMaker& make) {
      make.left().equalTo(root).offset(kInset);
      make.top().equalTo(root).offset(kInset);
      make.right().equalTo(root).offset(-kInset);
      make.height().equalTo(kPreviewHeight);
    });
    vl_makeConstraints(titlesView(), [&](VLConstraintMaker& make) {
      make.left().equalTo(preview);
      make.right().equalTo(preview);
      make.top().equalTo(preview, A::Bottom).offset(kInset);
      make.height().equalTo(kStripHeight);
    });
    // The grid gets no height of its own and takes what is left between the strip and Apply.
    // Apply's top is 48 above the root's bottom (16 + 32) and the grid ends 16 higher, so in a
    // root 600 high it runs from 352 to 536, which is 184.
    vl_makeConstraints(elementView(), [&](VLConstraintMaker& make) {
      make.left().equalTo(preview);
      make.right().equalTo(preview);
      make.top().equalTo(titlesView(), A::Bottom).offset(kInset);
      // Apply sits 16 under the grid: the grid ends where that leaves it.
      make.bottom().equalTo(doneButton(), A::Top).offset(-kInset);
    });
    vl_makeConstraints(doneButton(), [&](VLConstraintMaker& make) {
      // The grid's right edge follows the preview's, so Apply ends 16 inside the root as well.
      make.right().equalTo(elementView());
      make.bottom().equalTo(root).offset(-kInset);
      make.height().equalTo(kButtonHeight);
    });
    // Top and height are taken from Apply, so the two buttons stay in one row if Apply moves.
    // Neither gets a width here, which leaves that to the button itself.
    vl_makeConstraints(cancelButton(), [&](VLConstraintMaker& make) {
      make.top().equalTo(doneButton());
      make.right().equalTo(doneButton(), A::Left).offset(-kButtonGap);
      make.height().equalTo(doneButton());
    });
  }

  // Weak, so a delegate that owns this controller forms no ownership cycle with it.
  std::weak_ptr<Delegate> delegate_;
  std::shared_ptr<Preview> videoPreview_;
  std::shared_ptr<SegmentView> titlesView_;
  std::shared_ptr<ElementView> elementView_;
  std::shared_ptr<VLButton> cancelButton_, doneButton_;
  // Kept as it was sent, nulls included; the strip is fed from segmentDataAry_, which is rebuilt
  // from this list on each update.
  std::vector<std::shared_ptr<TitleData>> titleDataAry_;
  std::vector<std::shared_ptr<CellData>> segmentDataAry_;
  std::vector<std::shared_ptr<Model>> elementDataAry_;
  std::weak_ptr<VLAlertPanel> exitView_;
};
