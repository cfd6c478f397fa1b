#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSMutableAttributedString.h"
#include "Starling/VLBaseView.h"

class NSTextField;

// The heading block of the encryption windows and panels: a bold title and
// an explanatory text, plain or attributed, between 40-point margins. It
// answers the height it needs at its width.
class VLEncryptTopView : public VLBaseView {
 public:
  // Use make(); public for make_shared.
  explicit VLEncryptTopView(NSRect frame = {});
  static std::shared_ptr<VLEncryptTopView> make(NSRect frame);
  bool isFlipped() const override { return true; }

  void updateWithTitle(const std::optional<std::string>& title);
  void updateWithContent(const std::optional<std::string>& text);
  // Nil keeps the current text.
  void updateWithContentByAttr(const std::optional<NSMutableAttributedString>& text);
  void updateWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& text) {
    updateWithTitle(title);
    updateWithContent(text);
  }
  // 40 + the title's height + 16 + the text's height, both measured at the
  // width less the margins.
  double calculateTotalHeight() const;

  std::shared_ptr<NSTextField> titleLabel() const { return titleLabel_; }
  std::shared_ptr<NSTextField> contentLabel() const { return contentLabel_; }
  const NSMutableAttributedString& contentText() const { return content_; }

 private:
  std::shared_ptr<NSTextField> titleLabel_, contentLabel_;
  NSMutableAttributedString title_, content_;
};
