#pragma once

#include <memory>

#include "AppKit/NSImage.h"
#include "AppKit/NSPanel.h"

class VLEditAvatarPanel;

// What the picture editor tells its owner when the user ends an edit.
class VLEditAvatarPanelDelegate {
 public:
  virtual ~VLEditAvatarPanelDelegate() = default;
  // The edited picture, or nil when the user cancelled.
  virtual void avatarEditComplete(VLEditAvatarPanel& panel, std::shared_ptr<NSImage> outImage) = 0;
};

// The kit's profile-picture editor. Its class-wide flag says whether
// editing the picture is switched off for the signed-in account.
class VLEditAvatarPanel : public NSPanel {
 public:
  using NSPanel::NSPanel;
  VLEditAvatarPanel() : NSPanel(NSMakeRect(0, 0, 480, 420), NSWindowStyleMaskTitled | NSWindowStyleMaskClosable) {}
  static void setDisbled(bool disabled);
  static bool disbled();
  // The flag as at start (editing allowed).
  static void resetForTesting();

  std::shared_ptr<VLEditAvatarPanelDelegate> editDelegate() const { return delegate_.lock(); }
  void setEditDelegate(std::weak_ptr<VLEditAvatarPanelDelegate> delegate) { delegate_ = std::move(delegate); }
  // The picture to edit; shown at its own size or fitted to the crop area.
  void setInputImage(std::shared_ptr<NSImage> image, bool displayWithOriginSize) {
    input_ = std::move(image);
    originSize_ = displayWithOriginSize;
  }
  const std::shared_ptr<NSImage>& inputImage() const { return input_; }
  bool displaysWithOriginSize() const { return originSize_; }
  // Builds the editor's views (once is enough).
  void layoutViews() { ++layouts_; }
  int layoutCountForTesting() const { return layouts_; }

  // Test control: the user presses Save (the edited picture is the input,
  // cropped: same name, its size at most 512) or Cancel; the panel closes,
  // then the delegate hears. NO when nothing is being edited.
  bool finishEditForTesting(bool save);

 private:
  std::weak_ptr<VLEditAvatarPanelDelegate> delegate_;
  std::shared_ptr<NSImage> input_;
  bool originSize_ = false;
  int layouts_ = 0;
};
