#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The strip's client: it hands the strip its records and hears a selection
// change (first the index left, then the one now selected; neither vetoes).
template <class Copy>
class VLCustomSegmentDelegateBase {
 public:
  using Self = typename Copy::SegmentDelegate;
  using SegmentView = typename Copy::SegmentView;
  using CellData = typename Copy::SegmentCellData;
  virtual ~VLCustomSegmentDelegateBase() = default;
  virtual bool respondsToDatasInSegmentView() const { return true; }
  virtual std::vector<std::shared_ptr<CellData>> datasInSegmentView(SegmentView& view) = 0;
  virtual bool respondsToSegmentViewWillDeselectIndex() const { return false; }
  virtual void segmentViewWillDeselectIndex(SegmentView& view, std::int64_t index) { (void)view, (void)index; }
  virtual bool respondsToSegmentViewShouldSelectIndex() const { return false; }
  virtual void segmentViewShouldSelectIndex(SegmentView& view, std::int64_t index) { (void)view, (void)index; }
};
