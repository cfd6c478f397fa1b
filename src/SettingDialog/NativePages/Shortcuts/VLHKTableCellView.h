#pragma once

#include <memory>
#include <vector>

#include "AppKit/NSTableCellView.h"
#include "AppKit/NSTextField.h"
#include "SettingDialog/NativePages/Shortcuts/VLHKImageView.h"
#include "Starling/VLButton.h"
#include "Starling/VLHotkeyRecorder.h"
#include "Starling/VLkeyViewProtocal.h"

// A shortcut's row: warning icon, name, recorder and the global check box in
// its holder, all centred vertically.
class VLHKTableCellView : public NSTableCellView, public VLkeyViewProtocal {
 public:
  // Builds the row's subviews once.
  static std::shared_ptr<VLHKTableCellView> initWithFrame(NSRect frame = {{0, 0}, {600, 40}});
  using NSTableCellView::NSTableCellView;
  ~VLHKTableCellView() override;

  const std::shared_ptr<VLHotkeyRecorder>& recorderNew() const { return recorderNew_; }
  const std::shared_ptr<VLCheckButton>& checkButtonNew() const { return checkButtonNew_; }
  const std::shared_ptr<VLHKImageView>& imageViewNew() const { return imageViewNew_; }
  const std::shared_ptr<NSTextField>& textFieldNew() const { return textFieldNew_; }
  const std::shared_ptr<NSView>& checkHolder() const { return checkHolder_; }

  std::vector<std::shared_ptr<NSView>> canBecomeKeySubViews() const override;
  // Names keep their normal colours in a selected row.
  void setBackgroundStyle(long style) override;

 protected:
  std::string describeSelf() const override;
  void resizeSubviewsWithOldSize(NSSize oldSize) override;

 private:
  void setupViews();
  void layoutRow();

  std::shared_ptr<VLHotkeyRecorder> recorderNew_;
  std::shared_ptr<VLCheckButton> checkButtonNew_;
  std::shared_ptr<VLHKImageView> imageViewNew_;
  std::shared_ptr<NSTextField> textFieldNew_;
  std::shared_ptr<NSView> checkHolder_;
};
