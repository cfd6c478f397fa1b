#pragma once

#include <memory>

#include "Starling/VLBaseView.h"
#include "Starling/VLHMenu.h"

class VLButton;

// The upgrade call to action at the bottom of the profile menu. Selecting
// the row hands the keyboard to its button.
class VLUpgradeView : public VLBaseView, public VLHMenuItemSelectable {
 public:
  using VLBaseView::VLBaseView;
  void enclosingMenuItemSelected(bool selected) override;
  std::shared_ptr<VLButton> button() const { return button_.lock(); }
  void setButton(std::weak_ptr<VLButton> button) { button_ = std::move(button); }

 private:
  std::weak_ptr<VLButton> button_;
};
