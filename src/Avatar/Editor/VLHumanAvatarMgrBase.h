#pragma once

#include <memory>
#include <optional>
#include <string>

#include "AppKit/NSBitmapImageRep.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "Foundation/NSObject.h"
#include "Helper/VLSettingLog.h"
#include "Starling/VLRouterCenter.h"
#include "Plover/Custom3DAvatarComponent.h"

// Told once the avatar editor's window has closed.
class VLHumanAvatarDelegate {
 public:
  virtual ~VLHumanAvatarDelegate() = default;
  virtual bool respondsToHumanAvatarDidUpdate() const { return false; }
  virtual void humanAvatarDidUpdate() {}
};

// The avatar editor's window over the effects page, at its least: a
// headless window with no content, which flow it shows, and the call back
// after it closes, and the thumbnails of saved avatars. Traits names the
// copy's avatar id, realistic-avatar facade and renderer.
template <class Traits>
class VLHumanAvatarMgrBase : public NSObject, public NSWindowDelegate {
 public:
  using Id = typename Traits::Id;
  enum class Flow { None, Cartoon, Realistic, PhotoGenerated };
  static constexpr long kSceneHostPage = 3;

  void setDelegate(std::weak_ptr<VLHumanAvatarDelegate> delegate) { delegate_ = std::move(delegate); }

  // The path of the new PNG; empty when nothing was written
  // (VLHumanAvatarMgrBase+Thumbnail.h).
  static std::string saveImageWithImageRep(const std::shared_ptr<NSBitmapImageRep>& rep);
  static std::string getHumanAvatarThumbnailPicPath(const velt_data::Custom3DAvatarComponent& component);

  void showHumanAvatarWindow(const std::shared_ptr<NSWindow>& parent, const Id& avatarID, long scene) {
    if (showing_) return;
    // Without a visible parent nothing opens, and the editor stays free to open later.
    if (scene != kSceneHostPage && (!parent || !parent->isVisible())) {
      VLSettingLog("window=%s is not visible", parent ? "hidden" : "nil");
      return;
    }
    showing_ = true;
    scene_ = scene;
    avatarID_ = avatarID;
    window_ = NSWindow::make({{0, 0}, {800, 600}}, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
    window_->setDelegate(std::static_pointer_cast<VLHumanAvatarMgrBase>(shared_from_this()));
    if (scene == kSceneHostPage) window_->center();
    window_->makeKeyAndOrderFront();
    flow_ = chooseFlow(avatarID);
  }
  void closeHumanAvatarWindow() {
    if (window_) window_->close();
  }
  bool isHumanAvatarWindowShowing() const { return showing_; }
  bool isCreatingRealisticAvatar() const { return showing_ && flow_ == Flow::Realistic; }
  bool isCreatingCartoonAvatar() const {
    return showing_ && (flow_ == Flow::Cartoon || flow_ == Flow::PhotoGenerated);
  }
  Flow flow() const { return flow_; }
  long scene() const { return scene_; }
  const Id& avatarID() const { return avatarID_; }
  const std::shared_ptr<NSWindow>& window() const { return window_; }

  void windowWillClose(const NSNotification&) override {
    showing_ = false;
    flow_ = Flow::None;
    auto closed = std::move(window_);
    if (auto delegate = delegate_.lock(); delegate && delegate->respondsToHumanAvatarDidUpdate())
      delegate->humanAvatarDidUpdate();
  }
  // The user closes the editor.
  void closeForTesting() { closeHumanAvatarWindow(); }

 private:
  static Flow chooseFlow(const Id& id) {
    if (id.type >= 1 && id.index >= 1) return Flow::Cartoon;
    auto realistic = Traits::Realistic::shared();
    if (realistic->isPhotorealisticAvatarEnabled() && realistic->canDeviceSupportPhotorealisticAvatar())
      return Flow::Realistic;
    if (Traits::offersPhotoGenerated()) return Flow::PhotoGenerated;
    return Flow::Cartoon;
  }

  std::weak_ptr<VLHumanAvatarDelegate> delegate_;
  std::shared_ptr<NSWindow> window_;
  bool showing_ = false;
  long scene_ = 0;
  Id avatarID_{-1, -1};
  Flow flow_ = Flow::None;
};

#include "Avatar/Editor/VLHumanAvatarMgrBase+Thumbnail.h"
