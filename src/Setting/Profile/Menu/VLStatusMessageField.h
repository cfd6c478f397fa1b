#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLHMenu.h"
#include "Starling/VLTextField.h"

// The status-message field of the profile menu. A click, Space or Return
// runs the block (which may open the host's note view instead).
class VLStatusMessageField : public VLTextField {
 public:
  using VLTextField::VLTextField;
  bool acceptsFirstResponder() const override { return true; }
  void mouseDown(const NSEvent& event) override;
  void keyDown(const NSEvent& event) override;
  std::string accessibilityValue() const;

  void setMouseDownBlock(std::function<void()> block) { mouseDownBlock_ = std::move(block); }
  void setEnclosingMenu(std::weak_ptr<VLHMenu> menu) { menu_ = std::move(menu); }
  void setEnclosingHMenuItem(std::weak_ptr<VLHMenuItem> item) { item_ = std::move(item); }

 private:
  std::function<void()> mouseDownBlock_;
  std::weak_ptr<VLHMenu> menu_;
  std::weak_ptr<VLHMenuItem> item_;
};
