/*
 * Shows one record at a time: make() builds the cell and pins its label, then setColumnData()
 * restyles the label and rebuilds the spoken text. Both are snapshots of the record, so a change
 * to its title or selected flag appears only after another setColumnData().
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AppKit/NSView.h"
#include "Foundation/NSString.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"

// One segment in the strip's table: its title label, styled from the record
// it shows, and the segment's VoiceOver description.
template <class Copy>
class VLCustomSegmentCellViewBase : public NSView {
 public:
  using Self = typename Copy::SegmentCellView;
  using CellData = typename Copy::SegmentCellData;
  using Label = typename Copy::SegmentCellLabel;

  // init: the view, then setupUI.
  static std::shared_ptr<Self> make() {
    // setupUI() calls shared_from_this(), which needs a live shared_ptr owner, so it runs here and
    // not in a constructor.
    auto view = std::make_shared<Self>();
    view->setupUI();
    return view;
  }

  const std::shared_ptr<CellData>& columnData() const { return columnData_; }
  const std::shared_ptr<Label>& titleLabel() {
    // Built on first use and added as a subview at that moment; later calls return the same label.
    if (!titleLabel_) {
      titleLabel_ = Label::labelWithString("");
      addSubview(titleLabel_);
    }
    return titleLabel_;
  }

  void setColumnData(std::shared_ptr<CellData> data, std::int64_t index, std::int64_t count) {
    columnData_ = std::move(data);
    const auto& label = titleLabel();
    // With a null record the label keeps its earlier text and style, while the description below
    // is still rebuilt, without a title.
    if (columnData_) {
      label->setTextColor(columnData_->selected() ? columnData_->titleSelectedColor()
                                                  : columnData_->titleNormalColor());
      label->setFont(columnData_->selected() ? columnData_->titleSelectedFont() : columnData_->titleNormalFont());
      label->setStringValue(columnData_->title());
    }
    setupAccInfoWithIndex(index, count);
  }
  // "Hair, 3 of 20, selected".
  void setupAccInfoWithIndex(std::int64_t index, std::int64_t count) {
    // The index counts from zero and the spoken position from one: index 2 of 20 gives ", 3 of
    // 20".
    std::string text = ", " + std::to_string(index + 1) + " of " + std::to_string(count);
    if (columnData_ && columnData_->selected()) text += ", " + localizedString("LN_Accessibility_Selected_165265");
    accessibilityDescription_ = (columnData_ ? columnData_->title() : std::string()) + text;
  }
  // The override of the accessibility description attribute.
  const std::string& accessibilityDescription() const { return accessibilityDescription_; }

 protected:
  std::string describeSelf() const override { return "\"" + accessibilityDescription_ + "\""; }

 private:
  void setupUI() {
    setAccessibilityElement(true);
    auto self = std::static_pointer_cast<NSView>(shared_from_this());
    vl_makeConstraints(titleLabel(), [&](VLConstraintMaker& make) {
      make.left().equalTo(self);
      make.right().equalTo(self);
      make.centerY().equalTo(self);
    });
  }

  std::shared_ptr<CellData> columnData_;
  std::shared_ptr<Label> titleLabel_;
  std::string accessibilityDescription_;
};
