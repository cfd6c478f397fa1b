#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLHMenu.h"
#include "Starling/VLTextField.h"

class VLProfileMenuPersonalNoteView;

// The status-message field of the profile menu. A click, Space or Return
// runs the block (which may open the host's note view instead).
class VLStatusMessageField : public VLTextField {
 public:
  using VLTextField::VLTextField;
  bool acceptsFirstResponder() const override { return true; }
  // A press or release over the field that is not yet editing takes the
  // keyboard first, so the click edits at once.
  std::shared_ptr<NSView> hitTest(NSPoint point) override;
  void mouseDown(const NSEvent& event) override;
  void mouseEntered(const NSEvent& event) override;
  void mouseExited(const NSEvent& event) override;
  void keyDown(const NSEvent& event) override;
  std::string accessibilityValue() const;

  void setMouseDownBlock(std::function<void()> block) { mouseDownBlock_ = std::move(block); }
  std::shared_ptr<VLProfileMenuPersonalNoteView> containerView() const { return container_.lock(); }
  void setContainerView(std::weak_ptr<VLProfileMenuPersonalNoteView> view) { container_ = std::move(view); }
  void setEnclosingMenu(std::weak_ptr<VLHMenu> menu) { menu_ = std::move(menu); }
  void setEnclosingHMenuItem(std::weak_ptr<VLHMenuItem> item) { item_ = std::move(item); }

 private:
  std::function<void()> mouseDownBlock_;
  std::weak_ptr<VLProfileMenuPersonalNoteView> container_;
  std::weak_ptr<VLHMenu> menu_;
  std::weak_ptr<VLHMenuItem> item_;
};
