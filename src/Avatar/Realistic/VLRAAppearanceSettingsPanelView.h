#pragma once

#include <memory>
#include <vector>

#include "Starling/VLBaseView.h"
#include "Starling/VLkeyViewProtocal.h"

// The appearance panel's root view: the panel's controls that take the
// keyboard, in order. Hidden ones drop out at each query, so showing or
// hiding a control needs no update of the list. Main thread only.
class VLRAAppearanceSettingsPanelView : public VLBaseView, public VLkeyViewProtocal {
 public:
  using VLBaseView::VLBaseView;

  const std::vector<std::shared_ptr<NSView>>& orderedFocusViews() const { return orderedFocusViews_; }
  void setOrderedFocusViews(std::vector<std::shared_ptr<NSView>> views) { orderedFocusViews_ = std::move(views); }
  std::vector<std::shared_ptr<NSView>> visibleOrderedFocusViews() const;
  // The visible list; empty (nil) when nothing in it shows.
  std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const override;
  // The unignored visible list; when that is empty, what the view itself
  // gives (the children set on it, else its shown subviews).
  std::vector<std::shared_ptr<NSView>> accessibilityChildren() const;

 private:
  std::vector<std::shared_ptr<NSView>> orderedFocusViews_;
};
