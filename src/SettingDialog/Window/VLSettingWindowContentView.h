#pragma once

#include <memory>

#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"
#include "Starling/VLBaseView.h"

// The Settings window's content view: background, centred title, divider.
class VLSettingWindowContentView : public NSView {
 public:
  static std::shared_ptr<VLSettingWindowContentView> initWithFrame(NSRect frame);
  using NSView::NSView;
  bool isFlipped() const override { return true; }
  // The token is resolved anew on every update, so it follows the appearance.
  void updateLayer() override;
  const std::shared_ptr<NSTextField>& titleLabel() const { return title_; }
  const std::shared_ptr<VLBaseView>& divider() const { return divider_; }

 private:
  std::shared_ptr<NSTextField> title_;
  std::shared_ptr<VLBaseView> divider_;
};
