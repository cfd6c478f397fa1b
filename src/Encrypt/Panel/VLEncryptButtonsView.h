#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Starling/VLBaseView.h"

class VLButton;
class VLLoadingButton;

using VLEncryptButtonType = std::int32_t;
inline constexpr VLEncryptButtonType VLEncryptButtonTypeCancel = 0;
inline constexpr VLEncryptButtonType VLEncryptButtonTypeEnter = 1;
inline constexpr VLEncryptButtonType VLEncryptButtonTypeAdd = 2;
inline constexpr VLEncryptButtonType VLEncryptButtonTypeSave = 3;

// Receives every click of the encryption windows' button bar.
class VLEncryptButtonsProtocol {
 public:
  virtual ~VLEncryptButtonsProtocol() = default;
  virtual void onButtonClicked(VLButton& sender) { (void)sender; }
};

// The bar of action buttons at the bottom of the encryption windows: any of
// Cancel, Enter key, Add key and Save, right-aligned, 40 points from the
// right edge and 28 above the bottom, 12 apart.
class VLEncryptButtonsView : public VLBaseView {
 public:
  using VLBaseView::VLBaseView;
  bool isFlipped() const override { return true; }

  void setDelegate(std::weak_ptr<VLEncryptButtonsProtocol> delegate) { delegate_ = std::move(delegate); }
  void showAllButtons() { showButtonsWithTypes({0, 1, 2, 3}); }
  void showButtonsWithTypes(const std::vector<VLEncryptButtonType>& types);
  void enableButtons(bool enabled, const std::vector<VLEncryptButtonType>& types);
  void disableButtonsWithTypes(const std::vector<VLEncryptButtonType>& types) { enableButtons(false, types); }
  std::shared_ptr<VLButton> getButtonWithType(VLEncryptButtonType type);
  void showSaveLoadingIndicator(bool show);
  std::shared_ptr<VLButton> getFirstFocusButton() const;
  bool isAddButtonEnabled() const;
  // Rightmost first.
  const std::vector<std::shared_ptr<VLButton>>& currentButtons() const { return currentButtons_; }

  std::shared_ptr<VLLoadingButton> saveButton();
  std::shared_ptr<VLButton> cancelButton();
  std::shared_ptr<VLButton> enterButton();
  std::shared_ptr<VLButton> addButton();

 private:
  std::shared_ptr<VLButton> createCommonButton(const char* titleKey, VLEncryptButtonType type);
  void onButtonClicked(VLButton& sender);

  std::weak_ptr<VLEncryptButtonsProtocol> delegate_;
  std::shared_ptr<VLLoadingButton> saveButton_;
  std::shared_ptr<VLButton> cancelButton_, enterButton_, addButton_;
  std::vector<std::shared_ptr<VLButton>> currentButtons_;
};
