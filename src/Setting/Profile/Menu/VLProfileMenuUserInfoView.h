#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Starling/VLBaseView.h"
#include "Starling/VLHMenu.h"

class NSImageView;
class NSTextField;
class VLButton;

// The profile menu's header row: avatar, name, pronoun and e-mail. It takes
// the keyboard while selected, so the arrows and Escape work on it.
class VLProfileMenuUserInfoView : public VLBaseView, public VLHMenuItemSelectable {
 public:
  static constexpr std::uint16_t kKeyReturn = 36, kKeySpace = 49, kKeyEscape = 53, kKeyLeft = 123, kKeyRight = 124,
                                 kKeyDown = 125, kKeyUp = 126;
  static constexpr const char* kArrowImageName = "NewUI_Chats_Reply_Arrow_Down@2x";

  using VLBaseView::VLBaseView;
  bool acceptsFirstResponder() const override { return true; }
  bool isFlipped() const override { return true; }
  void enclosingMenuItemSelected(bool selected) override;
  void keyDown(const NSEvent& event) override;

  bool selected() const { return selected_; }
  // The controller's labels and arrow, held weakly for recolouring.
  void setTxtUserInfoName(std::weak_ptr<NSTextField> label) { name_ = std::move(label); }
  void setTxtUserPronoun(std::weak_ptr<NSTextField> label) { pronoun_ = std::move(label); }
  void setTxtUserEmail(std::weak_ptr<NSTextField> label) { email_ = std::move(label); }
  void setImgTailMark(std::weak_ptr<NSImageView> arrow) { arrow_ = std::move(arrow); }
  std::shared_ptr<VLButton> emailClickButton() const { return emailButton_.lock(); }
  void setEmailClickButton(std::weak_ptr<VLButton> button) { emailButton_ = std::move(button); }
  void setOnExpandSubmenu(std::function<void()> block) { onExpand_ = std::move(block); }
  void setOnCollapseSubmenu(std::function<void()> block) { onCollapse_ = std::move(block); }
  void setEnclosingMenu(std::weak_ptr<VLHMenu> menu) { menu_ = std::move(menu); }
  // What VoiceOver reads as the row's value: name, pronoun and e-mail.
  const std::string& accessibilityValueDescription() const { return valueDescription_; }
  void setAccessibilityValueDescription(std::string text) { valueDescription_ = std::move(text); }

 private:
  bool selected_ = false;
  std::weak_ptr<NSTextField> name_, pronoun_, email_;
  std::weak_ptr<NSImageView> arrow_;
  std::weak_ptr<VLButton> emailButton_;
  std::function<void()> onExpand_, onCollapse_;
  std::weak_ptr<VLHMenu> menu_;
  std::string valueDescription_;
};
