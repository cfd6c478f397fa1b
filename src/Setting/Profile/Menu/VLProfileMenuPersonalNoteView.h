#pragma once

#include <memory>

#include "Starling/VLAccessibleView.h"
#include "Starling/VLHMenu.h"

class VLStatusMessageField;

// The profile menu's status-message row. Selecting it by mouse or keyboard
// puts the caret into its field, unless VoiceOver runs: then the row stays
// one element, read as a whole, and the field is left alone.
class VLProfileMenuPersonalNoteView : public VLAccessibleView, public VLHMenuItemSelectable {
 public:
  using VLAccessibleView::VLAccessibleView;
  void enclosingMenuItemSelected(bool selected) override;
  bool selected() const { return selected_; }
  std::shared_ptr<VLStatusMessageField> txtInput() const { return txtInput_.lock(); }
  void setTxtInput(std::weak_ptr<VLStatusMessageField> field) { txtInput_ = std::move(field); }

 private:
  bool selected_ = false;
  std::weak_ptr<VLStatusMessageField> txtInput_;
};
