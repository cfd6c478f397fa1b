#pragma once

#include <functional>
#include <memory>

#include "Starling/VLBaseView.h"
#include "Starling/VLHMenu.h"

// The profile menu's header row: avatar, name, pronoun and e-mail. It takes
// the keyboard while selected, so the arrows and Escape work on it.
class VLProfileMenuUserInfoView : public VLBaseView, public VLHMenuItemSelectable {
 public:
  static constexpr std::uint16_t kKeyReturn = 36, kKeySpace = 49, kKeyEscape = 53, kKeyLeft = 123, kKeyRight = 124,
                                 kKeyDown = 125, kKeyUp = 126;

  using VLBaseView::VLBaseView;
  bool acceptsFirstResponder() const override { return true; }
  bool isFlipped() const override { return true; }
  void enclosingMenuItemSelected(bool selected) override;
  void keyDown(const NSEvent& event) override;

  bool selected() const { return selected_; }
  void setOnExpandSubmenu(std::function<void()> block) { onExpand_ = std::move(block); }
  void setOnCollapseSubmenu(std::function<void()> block) { onCollapse_ = std::move(block); }
  void setEnclosingMenu(std::weak_ptr<VLHMenu> menu) { menu_ = std::move(menu); }
  // Told after each selection change, so the controller recolours its labels.
  void setOnRecolour(std::function<void()> block) { onRecolour_ = std::move(block); }

 private:
  bool selected_ = false;
  std::function<void()> onExpand_, onCollapse_, onRecolour_;
  std::weak_ptr<VLHMenu> menu_;
};
