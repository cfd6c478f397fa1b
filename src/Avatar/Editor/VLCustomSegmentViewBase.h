/*
 * Builds the strip in initWithConfig(), then waits for a delegate and a reloadData() call to fill
 * it. Clicks, arrow keys, selectIndex() and reloadData() all end in tableViewDidSelectColumn(),
 * which alone moves the selection and updates the cells, the underline and the accessibility text.
 * Scrolling comes back from the scroll view through contentViewBoundsChange(), which shows or
 * hides the arrows and shades. The steps share columnDataAry_, whose order matches the table's
 * columns, and oldSelectIndex_, the current choice.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSColor.h"
#include "AppKit/NSTableColumn.h"
#include "AppKit/NSTableViewDataSource.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

// The editor's strip of category tabs: a one-row table whose columns are the
// segments, in a sideways scroll view, with an arrow and a shade at each end
// that has more to show. The selected segment is styled from its record,
// scrolled towards the middle and underlined by a line that slides to the
// next choice. Main thread only.
template <class Copy>
class VLCustomSegmentViewBase : public VLBaseView,
                                public NSTableViewDataSource,
                                public Copy::SegmentTableViewDelegate,
                                public Copy::SegmentScrollViewDelegate {
 public:
  using Self = typename Copy::SegmentView;
  using Config = typename Copy::SegmentConfig;
  using CellData = typename Copy::SegmentCellData;
  using CellView = typename Copy::SegmentCellView;
  using TableView = typename Copy::SegmentTableView;
  using RowView = typename Copy::SegmentTableRowView;
  using ScrollView = typename Copy::SegmentScrollView;
  using Delegate = typename Copy::SegmentDelegate;
  static constexpr const char* kColumnIdentifier = "kSegmentColumnIndentifier";
  static constexpr const char* kCellIdentifier = "kSegmentTableViewIndentifier";
  static constexpr const char* kRowIdentifier = "kSegmentTableRowIdentifier";
  static constexpr double kArrowStep = 150;
  static constexpr double kLineHeight = 2;
  static constexpr double kLineExtra = 2;
  static constexpr double kLineRadius = 1;
  static constexpr double kLineDuration = 0.25;
  static constexpr NSSize kButtonSize{16, 24};
  static constexpr double kShadeWidth = 32;

  // A null config is replaced by a fresh default one, so the rest of the class reads config_
  // without a check. It has to be set before setupUI(), which takes margins, height and colours
  // from it, and setupUI() needs the shared_ptr made here for shared_from_this().
  static std::shared_ptr<Self> initWithConfig(std::shared_ptr<Config> config) {
    auto view = std::make_shared<Self>();
    view->config_ = config ? std::move(config) : Config::defaultConfig();
    view->oldSelectIndex_ = -1;
    view->isFirstLoadLine_ = true;
    view->setupUI();
    return view;
  }

  const std::shared_ptr<Config>& config() const { return config_; }
  std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
  // Only stores the client. No records are asked for until reloadData() is called.
  void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
  const std::optional<std::string>& segmentAccLabel() const { return segmentAccLabel_; }
  // The table receives this text in updateAccInfo(), which runs at the end of a selection change,
  // so a label set at another time waits for the next one.
  void setSegmentAccLabel(std::optional<std::string> label) { segmentAccLabel_ = std::move(label); }
  std::string segmentDescriptionAccLabel() const {
    return segmentDescriptionAccLabel_ ? *segmentDescriptionAccLabel_ : localizedString("LN_Tab_Control_193392");
  }
  void setSegmentDescriptionAccLabel(std::optional<std::string> label) {
    segmentDescriptionAccLabel_ = std::move(label);
  }
  // Read each time the arrow's description block runs, so a label set after the button was made
  // still counts.
  std::string leftButtonAccLabel() const {
    return leftButtonAccLabel_ ? *leftButtonAccLabel_ : localizedString("LN_ACC_Scroll_Left_351270");
  }
  void setLeftButtonAccLabel(std::optional<std::string> label) { leftButtonAccLabel_ = std::move(label); }
  std::string rightButtonAccLabel() const {
    return rightButtonAccLabel_ ? *rightButtonAccLabel_ : localizedString("LN_ACC_Scroll_Right_351270");
  }
  void setRightButtonAccLabel(std::optional<std::string> label) { rightButtonAccLabel_ = std::move(label); }
  const std::vector<std::shared_ptr<CellData>>& columnDataAry() const { return columnDataAry_; }
  std::int64_t oldSelectIndex() const { return oldSelectIndex_; }
  bool isFirstLoadLine() const { return isFirstLoadLine_; }

  const std::shared_ptr<ScrollView>& scrollView() {
    if (!scrollView_) {
      scrollView_ = ScrollView::make();
      scrollView_->setBorderType(NSNoBorder);
      scrollView_->setHorizontalScrollElasticity(NSScrollElasticityNone);
      scrollView_->setVerticalScrollElasticity(NSScrollElasticityNone);
      scrollView_->setAutomaticallyAdjustsContentInsets(true);
      scrollView_->setBackgroundColor(NSColor::clearColor());
      scrollView_->setDrawsBackground(false);
      // The scroll view keeps its delegate weakly, so the strip can own the scroll view without a
      // reference cycle.
      scrollView_->setDelegate(std::dynamic_pointer_cast<typename Copy::SegmentScrollViewDelegate>(shared_from_this()));
      scrollView_->setContentInsets({0, 0, 0, 0});
      addSubview(scrollView_);
    }
    return scrollView_;
  }
  // Unlike the scroll view, the table is not added as a subview here; setupUI() makes it the
  // scroll view's document view.
  const std::shared_ptr<TableView>& tableView() {
    if (!tableView_) {
      tableView_ = std::make_shared<TableView>();
      tableView_->setStyle(NSTableViewStylePlain);
      tableView_->setHeaderView(false);
      tableView_->setIntercellSpacing({0, 0});
      tableView_->setBackgroundColor(NSColor::clearColor());
      tableView_->setColumnAutoresizingStyle(NSTableViewNoColumnAutoresizing);
      tableView_->setDelegate(std::dynamic_pointer_cast<NSTableViewDelegate>(shared_from_this()));
      tableView_->setDataSource(std::dynamic_pointer_cast<NSTableViewDataSource>(shared_from_this()));
    }
    return tableView_;
  }
  // Made at the first selection, inside the table so it scrolls with it.
  const std::shared_ptr<VLBaseView>& bottomLineView() {
    if (!bottomLineView_) {
      bottomLineView_ = std::make_shared<VLBaseView>();
      bottomLineView_->setCornerRadius(kLineRadius);
      bottomLineView_->setVlBackgroundColor(config_->bottomLineColor);
      tableView()->addSubview(bottomLineView_);
    }
    return bottomLineView_;
  }
  // Null before the first selection. Unlike bottomLineView(), it never creates the line.
  const std::shared_ptr<VLBaseView>& bottomLineViewIfAny() const { return bottomLineView_; }
  const std::shared_ptr<VLButton>& leftButton() {
    if (!leftButton_) leftButton_ = makeArrow("Preview_Arrow_Left", true);
    return leftButton_;
  }
  const std::shared_ptr<VLButton>& rightButton() {
    if (!rightButton_) rightButton_ = makeArrow("Preview_Arrow_Right", false);
    return rightButton_;
  }
  const std::shared_ptr<VLBaseView>& leftBlurView() {
    if (!leftBlurView_) leftBlurView_ = makeShade();
    return leftBlurView_;
  }
  const std::shared_ptr<VLBaseView>& rightBlurView() {
    if (!rightBlurView_) rightBlurView_ = makeShade();
    return rightBlurView_;
  }

  // Rebuilds the segments from the delegate's records and selects the last
  // one marked; without the data source nothing changes.
  void reloadData() {
    VL_CHECK_MAIN_THREAD();
    auto d = delegate();
    if (!d || !d->respondsToDatasInSegmentView()) return;
    const auto& table = tableView();
    // Wait
    auto columns = table->tableColumns();
    // Walks a copy of the column list, since removing a column changes the table's own list.
    for (const auto& column : columns)
      if (table->columnWithIdentifier(column->identifier()) >= 0) table->removeTableColumn(column);
    columnDataAry_ = d->datasInSegmentView(self());
    // Column i belongs to record i, so a missing record takes no place.
    std::erase(columnDataAry_, nullptr);
    std::int32_t marked = -1;
    for (std::size_t i = 0; i < columnDataAry_.size(); ++i) {
      const auto& record = columnDataAry_[i];
      // A record that brings its own config keeps it; the strip's config only fills the gap. The
      // underline later reads titleSpace from the record's config first.
      if (!record->config()) record->setConfig(config_);
      // The position makes each identifier unique, as tableViewViewForTableColumn() looks the
      // column up by identifier to find its record.
      auto column = std::make_shared<NSTableColumn>(kColumnIdentifier + std::to_string(i));
      column->setWidth(record->width());
      column->setMinWidth(record->minWidth());
      column->setTitle(record->title());
      column->setHeaderToolTip(record->headerToolTip());
      table->addTableColumn(column);
      if (record->selected()) marked = static_cast<std::int32_t>(i);
    }
    table->reloadData();
    // Only the height is forced, to the single row's height; the width stays whatever the table
    // has.
    table->setFrameSize({table->frame().size.width, rowHeight()});
    // Takes the same path as a click, so the client is told of this selection too. With no marked
    // record the value is -1, which fails the range check there, and no selection is made.
    tableViewDidSelectColumn(*table, marked);
  }
  // Selects from code, with the same client calls as a click. An index out of range or already
  // selected is ignored: with five segments, -1 and 5 both do nothing.
  void selectIndex(std::int64_t index) {
    VL_CHECK_MAIN_THREAD();
    tableViewDidSelectColumn(*tableView(), index);
  }

  // The table's data source and delegate.
  std::int64_t numberOfRowsInTableView(NSTableView&) override { return 1; }
  double tableViewHeightOfRow(NSTableView&, std::int64_t) override { return rowHeight(); }
  std::shared_ptr<NSView> tableViewViewForTableColumn(NSTableView& table, NSTableColumn* column,
                                                      std::int64_t) override {
    // Reuses a cell the table has kept under this identifier. A new cell must be given the
    // identifier, or later lookups could not find it.
    auto cell = std::dynamic_pointer_cast<CellView>(table.makeViewWithIdentifier(kCellIdentifier, this));
    if (!cell) {
      cell = CellView::make();
      cell->setIdentifier(kCellIdentifier);
    }
    // The record is found through the column's current position. A null or unknown column gives
    // -1, and the cell is then returned without being given a record.
    auto index = column ? table.columnWithIdentifier(column->identifier()) : -1;
    auto count = static_cast<std::int64_t>(columnDataAry_.size());
    if (index >= 0 && index < count) cell->setColumnData(columnDataAry_[static_cast<std::size_t>(index)], index, count);
    return cell;
  }
  std::shared_ptr<NSTableRowView> tableViewRowViewForRow(NSTableView& table, std::int64_t) override {
    auto row = std::dynamic_pointer_cast<RowView>(table.makeViewWithIdentifier(kRowIdentifier, this));
    if (!row) {
      row = std::make_shared<RowView>();
      row->setIdentifier(kRowIdentifier);
    }
    return row;
  }
  // Refuses row selection, because the only row holds every segment; the choice is made by column
  // instead.
  bool tableViewShouldSelectRow(NSTableView&, std::int64_t) override { return false; }
  bool respondsToTableViewDidSelectColumn() const override { return true; }
  // One selection change, in this order: the old segment is left, the new
  // one centred, styled and underlined, then the client is told.
  void tableViewDidSelectColumn(typename Copy::SegmentTableView& table, std::int64_t index) override {
    (void)table;
    auto count = static_cast<std::int64_t>(columnDataAry_.size());
    // Choosing the current segment again stops here, so the client gets no repeated calls and the
    // line does not move. The upper bound also rejects every index while there are no records.
    if (index < 0 || index >= count || index == oldSelectIndex_) return;
    auto self = strongSelf(this);  // a delegate may drop the strip
    auto d = delegate();
    if (oldSelectIndex_ >= 0 && oldSelectIndex_ < count) {
      // The client hears this before anything changes: oldSelectIndex() still gives the segment
      // being left, and its record has not been cleared yet.
      if (d && d->respondsToSegmentViewWillDeselectIndex())
        d->segmentViewWillDeselectIndex(this->self(), oldSelectIndex_);
      updateCellWithIndex(oldSelectIndex_, false);
    }
    // Set before the client's second call, so oldSelectIndex() already gives the new segment when
    // segmentViewShouldSelectIndex() runs.
    oldSelectIndex_ = index;
    // The arrow keys step on from here.
    tableView()->setOldSelectIndex(index);
    updateCellPositionToCenter(index);
    updateCellWithIndex(index, true);
    updateBottomLinePositionWithIndex(index);
    if (d && d->respondsToSegmentViewShouldSelectIndex()) d->segmentViewShouldSelectIndex(this->self(), index);
    // Comes after the client's call, so an accessibility label the client sets during that call is
    // used at once.
    updateAccInfo();
  }
  bool respondsToContentViewBoundsChange() const override { return true; }
  // The origin is not needed, since updateButtonState() reads the whole visible rectangle, width
  // included.
  void contentViewBoundsChange(NSPoint) override { updateButtonState(); }

  void leftButtonAction() { updateTableViewScrollOffset(false); }
  void rightButtonAction() { updateTableViewScrollOffset(true); }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  // The margins are taken out of the strip's height: a height of 25 with margins of 2 above and 3
  // below leaves a row of 20.
  double rowHeight() const {
    return config_->titleViewHeight - config_->titleViewMargin.top - config_->titleViewMargin.bottom;
  }

  std::shared_ptr<VLButton> makeArrow(const std::string& image, bool left) {
    auto button = std::make_shared<VLButton>();
    button->setImagePosition(1);
    button->setDrawImageOrigalSize(true);
    button->setImage(resourceImage(image));
    button->setPressImage(resourceImage(image + "_press"));
    // The strip owns the button and the button holds both blocks, so a strong capture would keep
    // the strip alive for good. Once the strip is gone, the description is empty and the action
    // does nothing.
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(shared_from_this());
    button->setAccessibilityDescriptionBlock([weak, left] {
      auto strip = weak.lock();
      return !strip ? std::string() : left ? strip->leftButtonAccLabel() : strip->rightButtonAccLabel();
    });
    button->setAction([weak, left](NSControl&) {
      if (auto strip = weak.lock()) left ? strip->leftButtonAction() : strip->rightButtonAction();
    });
    // Starts hidden; updateButtonState() reveals it when there is something to scroll to on its
    // side.
    button->setHidden(true);
    addSubview(button);
    return button;
  }
  std::shared_ptr<VLBaseView> makeShade() {
    auto shade = std::make_shared<VLBaseView>();
    shade->setHidden(true);
    addSubview(shade);
    return shade;
  }

  // The order matters. The scroll view is added first so that the arrows and shades, added after
  // it, lie above it, and each shade is tied to an arrow that must already be in place. The
  // accessors build on demand, so a bounds change reported while the document view is being set
  // would still find its buttons.
  void setupUI() {
    auto self = std::static_pointer_cast<NSView>(shared_from_this());
    const auto& scroll = scrollView();
    // Replaces the zero insets given in scrollView() with the configured margins.
    scroll->setContentInsets(config_->titleViewMargin);
    vl_makeConstraints(scroll, [&](VLConstraintMaker& make) {
      make.left().equalTo(self);
      make.top().equalTo(self);
      make.right().equalTo(self);
      make.width().equalTo(self);
      make.height().equalTo(config_->titleViewHeight);
    });
    scroll->setDocumentView(tableView());
    const auto& left = leftButton();
    left->setBackgroundColor(config_->buttonBackgroundColor);
    vl_makeConstraints(left, [&](VLConstraintMaker& make) {
      make.left().equalTo(scroll);
      make.centerY().equalTo(scroll);
      make.width().equalTo(kButtonSize.width);
      make.height().equalTo(kButtonSize.height);
    });
    const auto& leftShade = leftBlurView();
    leftShade->setVlBackgroundColor(config_->blurColor);
    vl_makeConstraints(leftShade, [&](VLConstraintMaker& make) {
      make.left().equalTo(left, VLConstraintMaker::Attribute::Right);
      make.top().equalTo(scroll);
      make.bottom().equalTo(scroll);
      make.width().equalTo(kShadeWidth);
    });
    const auto& right = rightButton();
    right->setBackgroundColor(config_->buttonBackgroundColor);
    vl_makeConstraints(right, [&](VLConstraintMaker& make) {
      make.right().equalTo(scroll);
      make.centerY().equalTo(scroll);
      make.width().equalTo(kButtonSize.width);
      make.height().equalTo(kButtonSize.height);
    });
    const auto& rightShade = rightBlurView();
    rightShade->setVlBackgroundColor(config_->blurColor);
    vl_makeConstraints(rightShade, [&](VLConstraintMaker& make) {
      make.right().equalTo(right, VLConstraintMaker::Attribute::Left);
      make.top().equalTo(scroll);
      make.bottom().equalTo(scroll);
      make.width().equalTo(leftShade);
    });
  }

  void updateAccInfo() {
    const auto& table = tableView();
    // A custom label replaces the whole text. Otherwise it is built from the title, the localized
    // word and the position, so index 2 of 20 ends in "3 of 20".
    if (segmentAccLabel_) {
      table->setAccessibilityLabel(*segmentAccLabel_);
    } else {
      auto count = static_cast<std::int64_t>(columnDataAry_.size());
      auto record = oldSelectIndex_ >= 0 && oldSelectIndex_ < count
                        ? columnDataAry_[static_cast<std::size_t>(oldSelectIndex_)]
                        : nullptr;
      table->setAccessibilityLabel((record ? record->title() : std::string()) + ", " +
                                   localizedString("LN_Accessibility_Selected_60775") + ", " +
                                   std::to_string(oldSelectIndex_ + 1) + " of " + std::to_string(count));
    }
    table->setAccessibilityRoleDescription(segmentDescriptionAccLabel());
  }
  void updateButtonState() {
    const auto& scroll = scrollView();
    auto visible = scroll->documentVisibleRect();
    // Each side needs both hidden content and its config flag. With a table 500 wide and 200
    // visible from x = 100, the left shows as 100 > 0 and the right as 300 < 500. At x = 300 the
    // right edge reaches 500, so the right arrow and its shade hide together.
    bool showLeft = visible.origin.x > 0 && config_->showLeftButton;
    bool showRight =
        visible.origin.x + visible.size.width < tableView()->frame().size.width && config_->showRightButton;
    leftButton()->setHidden(!showLeft);
    leftBlurView()->setHidden(!showLeft);
    rightButton()->setHidden(!showRight);
    rightBlurView()->setHidden(!showRight);
  }
  // Moves by a fixed step from the visible origin: from x = 200 the right arrow asks for 350 and
  // the left one for 50. The selection is not touched.
  void updateTableViewScrollOffset(bool towardsRight) {
    auto x = scrollView()->documentVisibleRect().origin.x;
    tableView()->scrollPoint({towardsRight ? x + kArrowStep : x - kArrowStep, 0});
  }
  void updateCellPositionToCenter(std::int64_t index) {
    const auto& table = tableView();
    auto columns = static_cast<std::int64_t>(table->tableColumns().size());
    if (index < 0) index = 0;
    if (index >= columns) index = columns - 1;
    auto cell = table->frameOfCellAtColumnRow(index, 0);
    // Puts the cell's middle at the strip's middle: a cell at x = 400, 60 wide, in a strip 300
    // wide gives 400 + 30 - 150 = 280.
    table->scrollPoint({cell.origin.x + cell.size.width * 0.5 - frame().size.width * 0.5, 0});
    // Called directly because a scroll that leaves the bounds as they were posts no change, while
    // the table's width may differ after a reload.
    updateButtonState();
  }
  void updateCellWithIndex(std::int64_t index, bool selected) {
    const auto& table = tableView();
    auto columns = static_cast<std::int64_t>(table->tableColumns().size());
    if (index < 0 || index >= columns) return;
    auto cell = std::dynamic_pointer_cast<CellView>(table->viewAtColumnRow(static_cast<std::size_t>(index), 0));
    auto count = static_cast<std::int64_t>(columnDataAry_.size());
    auto record = index < count ? columnDataAry_[static_cast<std::size_t>(index)] : nullptr;
    // The flag goes into the record first, because setColumnData() picks colour, font and spoken
    // text from it. The record is updated even when the column has no cell view yet, so a cell
    // made later is styled correctly.
    if (record) record->setSelected(selected);
    if (cell) cell->setColumnData(record, index, count);
    const auto& column = table->tableColumns()[static_cast<std::size_t>(index)];
    // The column takes the width that fits its state, which can shift the columns after it. The
    // underline is therefore placed only after both the old and the new segment have been through
    // here.
    if (record) column->setWidth(selected ? record->selectedWidth() : record->width());
  }
  void updateBottomLinePositionWithIndex(std::int64_t index) {
    const auto& table = tableView();
    auto columns = static_cast<std::int64_t>(table->tableColumns().size());
    if (index < 0 || index >= columns) return;
    // A column with no cell view yet takes its x from the column's rectangle.
    auto cell = table->viewAtColumnRow(static_cast<std::size_t>(index), 0);
    double x = cell ? cell->frame().origin.x : table->rectOfColumn(index).origin.x;
    auto record = index < static_cast<std::int64_t>(columnDataAry_.size())
                      ? columnDataAry_[static_cast<std::size_t>(index)]
                      : nullptr;
    double space = record && record->config() ? record->config()->titleSpace : config_->titleSpace;
    // The line is the selected width less the title's spacing, plus a little extra: a selected
    // width of 60 with a spacing of 16 gives 60 - 16 + 2 = 46.
    double width = (record ? record->selectedWidth() : 0) - space + kLineExtra;
    double duration = kLineDuration;
    // The first placement takes no time, so the new line appears under its segment instead of
    // sliding in from an empty frame. Later ones animate.
    if (isFirstLoadLine_) {
      isFirstLoadLine_ = false;
      duration = 0;
    }
    const auto& line = bottomLineView();
    NSView::animateWithDuration(duration, [&] {
      line->animator().setFrame({{x, table->frame().size.height - kLineHeight}, {width, kLineHeight}});
    });
  }

  std::shared_ptr<Config> config_;
  // Weak, so the strip does not keep its client alive; delegate() gives null once the client is
  // gone, and callers check for that.
  std::weak_ptr<Delegate> delegate_;
  std::optional<std::string> segmentAccLabel_, segmentDescriptionAccLabel_, leftButtonAccLabel_, rightButtonAccLabel_;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<TableView> tableView_;
  std::shared_ptr<VLBaseView> bottomLineView_;
  std::shared_ptr<VLButton> leftButton_, rightButton_;
  std::shared_ptr<VLBaseView> leftBlurView_, rightBlurView_;
  // Holds no null entries after reloadData(), and entry i belongs to table column i.
  std::vector<std::shared_ptr<CellData>> columnDataAry_;
  // Counts from zero, with -1 until a first selection is made. The table keeps its own copy for
  // arrow key steps, which tableViewDidSelectColumn() brings into line.
  std::int64_t oldSelectIndex_ = -1;
  bool isFirstLoadLine_ = true;
};
