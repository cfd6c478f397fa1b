#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSImage.h"
#include "Starling/VLBaseView.h"
#include "Starling/VLButton.h"
#include "Starling/VLLabel.h"
#include "Starling/VLUtil.h"

// The kit's error view: an image, an information text and a refresh
// button that sends its action to the target.
class VLErrorView : public VLBaseView {
 public:
  static constexpr const char* kDefaultImage = "vl_error_view_image";
  static constexpr const char* kDefaultActionTitle = "Refresh";

  // initWithTarget:andAction:; the action runs while the target lives.
  static std::shared_ptr<VLErrorView> initWithTarget(std::weak_ptr<NSObject> target, std::function<void()> action) {
    auto view = std::make_shared<VLErrorView>();
    view->build(std::move(target), std::move(action));
    return view;
  }
  // Each given value replaces the view's own; nil keeps it.
  void configImage(std::shared_ptr<NSImage> image, std::optional<std::string> infoText,
                   std::optional<std::string> actionTitle) {
    if (image) image_ = std::move(image);
    if (infoText) infoLabel_->setStringValue(*infoText);
    if (actionTitle) refreshButton_->setTitle(*actionTitle);
  }
  const std::shared_ptr<NSImage>& image() const { return image_; }
  std::string infoText() const { return infoLabel_->stringValue(); }
  const std::shared_ptr<VLButton>& refreshButton() const { return refreshButton_; }

 private:
  void build(std::weak_ptr<NSObject> target, std::function<void()> action) {
    image_ = std::make_shared<NSImage>(kDefaultImage, NSSize{48, 48});
    infoLabel_ = VLLabel::label();
    refreshButton_ = std::make_shared<VLButton>();
    refreshButton_->setTitle(localizedString(kDefaultActionTitle));
    refreshButton_->setAction([target = std::move(target), action = std::move(action)](NSControl&) {
      if (target.lock() && action) action();
    });
    addSubview(infoLabel_);
    addSubview(refreshButton_);
  }

  std::shared_ptr<NSImage> image_;
  std::shared_ptr<VLLabel> infoLabel_;
  std::shared_ptr<VLButton> refreshButton_;
};
