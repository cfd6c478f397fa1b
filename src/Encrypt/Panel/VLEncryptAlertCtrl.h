#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/NSObject.h"

class VLButton;
class NSView;
class VLEncryptTopView;

// The confirmation panel shown in a window's alert-view slot: a title, the
// content and Cancel / Confirm. Confirm empties the slot first, then runs
// its action; Cancel only empties the slot.
class VLEncryptAlertCtrl : public NSObject {
 public:
  // Colour styles of the confirm button.
  static constexpr std::int32_t kConfirmStyleNormal = 0;
  static constexpr std::int32_t kConfirmStyleRed = 3;

  VLEncryptAlertCtrl();
  std::shared_ptr<NSView> view() const { return view_; }
  std::shared_ptr<VLEncryptTopView> topView() const { return topView_; }
  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  std::int32_t confirmColorStyle() const { return confirmColorStyle_; }
  std::shared_ptr<VLButton> confirmButton() const { return confirmButton_; }
  void setConfirmAction(std::function<void()> action) { confirmAction_ = std::move(action); }
  void showContent(const std::string& text, bool withRedConfirm);
  void onConfirm();
  void onCancel() { close(); }
  // Empties the slot of the window that hosts the panel's window.
  void close();

 private:
  std::shared_ptr<NSView> view_;
  std::shared_ptr<VLEncryptTopView> topView_;
  std::shared_ptr<VLButton> cancelButton_, confirmButton_;
  std::string title_, content_;
  std::int32_t confirmColorStyle_ = kConfirmStyleNormal;
  std::function<void()> confirmAction_;
};
