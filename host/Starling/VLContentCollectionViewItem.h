#pragma once

#include <memory>
#include <string>

#include "AppKit/NSCollectionViewItem.h"
#include "AppKit/NSView.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLContentCollectionSubviewDelegate.h"

// The kit's item of a content collection view: a tracking view the pointer is
// followed over, a hover view drawn while hovered (when the item takes part in
// the hover effect), a selected state the collection's selection delegate
// decides, and the texts a screen reader reads. Subclasses build their views
// in configUI and redraw in refreshUI, which runs after every change of
// hover, selection and keyboard focus of a subview.
class VLContentCollectionViewItem : public NSCollectionViewItem, public VLContentCollectionSubviewDelegate {
 public:
  // Runs configUI once; the item's first model or hover runs it too.
  void loadViewIfNeeded();
  bool isViewLoaded() const { return loaded_; }

  virtual void configUI();
  virtual void refreshUI() {}
  virtual bool supportHoverEffect() const { return false; }

  bool isVLHovered() const { return hovered_; }
  virtual void setVLHovered(bool hovered);
  bool isVLSelected() const { return selected_; }
  virtual void setVLSelected(bool selected);
  // Asks the collection's selection delegate; when it agrees, the item takes
  // the state and the delegate is told. NO when refused or outside a content
  // collection view.
  bool setVLSelectedWithSelectableCheck(bool selected);

  const std::shared_ptr<NSView>& trackingView();
  const std::shared_ptr<VLBaseView>& hoverView();

  const std::string& vlAccessibilityValue() const { return accessibilityValue_; }
  void setVlAccessibilityValue(std::string value);
  const std::string& vlAccessibilityPosition() const { return accessibilityPosition_; }
  // The description carries the position, so it is rebuilt.
  void setVlAccessibilityPosition(std::string position);
  // The view's accessibility label is the value text; the position is its
  // value description.
  virtual void updateAccessibilityDescription();
  const std::string& accessibilityValueDescription() const { return valueDescription_; }
  void setAccessibilityValueDescription(std::string text) { valueDescription_ = std::move(text); }

  bool respondsToContentCollectionSubviewBecomeFirstResponder() const override { return true; }
  void contentCollectionSubviewBecomeFirstResponder(NSView& subview) override;
  bool respondsToContentCollectionSubviewResignFirstResponder() const override { return true; }
  void contentCollectionSubviewResignFirstResponder(NSView& subview) override;

 private:
  bool loaded_ = false;
  bool hovered_ = false;
  bool selected_ = false;
  std::shared_ptr<NSView> trackingView_;
  std::shared_ptr<VLBaseView> hoverView_;
  std::string accessibilityValue_, accessibilityPosition_, valueDescription_;
};
