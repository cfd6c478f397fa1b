#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSOutlineView.h"
#include "Starling/VLBaseView.h"

class NSEvent;
class NSProgressIndicator;
class NSTreeNode;
class VLNOutlineView;

// The list in the middle of every encryption window: the groups of one
// tree with their devices and identities. It opens every group on load,
// toggles a group on click or Space, walks a highlight with the arrow keys,
// and tells its window its height and the devices the user unticked.
class VLEncryptInfoContentView : public VLBaseView, public NSOutlineViewDataSource, public NSOutlineViewDelegate {
 public:
  static constexpr double kGroupRowHeight = 40, kItemRowHeight = 44, kContentTopOffset = 8;

  // Use make(); public for make_shared.
  explicit VLEncryptInfoContentView(NSRect frame = {});
  ~VLEncryptInfoContentView() override;
  static std::shared_ptr<VLEncryptInfoContentView> make(NSRect frame);
  bool isFlipped() const override { return true; }

  void updateViewByNode(std::shared_ptr<NSTreeNode> root);
  void showLoadingIndicator(bool show);
  double contentTopOffset() const { return kContentTopOffset; }
  // From the records' open flags and the row counts, without laying out rows.
  double calculateTotalHeight() const;
  void updateScrollHeight();
  // Nil without groups.
  std::optional<std::vector<std::string>> getAllUnCheckedDevices() const;
  long getAllUnCheckedDevicesCount() const;
  void cleanUp();

  static bool isGroupItem(const std::shared_ptr<NSObject>& node);
  const std::vector<std::shared_ptr<NSTreeNode>>& childrenOfItem(const std::shared_ptr<NSObject>& node) const;
  bool isInReviewGroup(const std::shared_ptr<NSTreeNode>& node) const;

  void outlineViewCellClicked();
  void clickedGroupNode(const std::shared_ptr<NSTreeNode>& group);
  bool outlineViewEvent(const NSEvent& event);
  void hoverRowForIndex(long row);
  void unHoverCurrentSelectNode();
  std::shared_ptr<NSTreeNode> previousHoverSelectNode() const;
  std::shared_ptr<NSTreeNode> nextHoverSelectNode() const;

  std::shared_ptr<VLNOutlineView> outlineView() const { return outlineView_; }
  std::shared_ptr<NSProgressIndicator> loadingIndicator() const { return loadingIndicator_; }
  std::shared_ptr<NSTreeNode> rootNode() const { return rootNode_; }
  // Told of every height change (the window's scroll height).
  void setHeightChangedHandler(std::function<void(double)> handler) { heightChanged_ = std::move(handler); }

  // NSOutlineViewDataSource / NSOutlineViewDelegate.
  long numberOfChildrenOfItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  std::shared_ptr<NSObject> child(NSOutlineView& view, long index, const std::shared_ptr<NSObject>& item) override;
  bool isItemExpandable(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  double heightOfRowByItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  std::shared_ptr<NSView> rowViewForItem(NSOutlineView& view, const std::shared_ptr<NSObject>& item) override;
  std::shared_ptr<NSView> viewForTableColumn(NSOutlineView& view, const std::string& column,
                                             const std::shared_ptr<NSObject>& item) override;
  bool shouldBecomeKeyView(NSOutlineView&) override { return true; }

 private:
  void initSubviews();
  void setHover(long row, bool hover);

  std::shared_ptr<VLNOutlineView> outlineView_;
  std::shared_ptr<NSProgressIndicator> loadingIndicator_;
  std::shared_ptr<NSTreeNode> rootNode_;
  std::weak_ptr<NSTreeNode> hoveredNode_;
  std::function<void(double)> heightChanged_;
};
