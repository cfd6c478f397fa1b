/*
 * Drives one showing of the avatar window, from the request to show it, through the page it holds,
 * to the report that it closed. A show picks a content type and hands it to the switch, which
 * takes the old page out, makes the new one if needed and places it in the window. The window and
 * pages are made on first use and kept for later showings. isWindowShowing_ guards the whole run:
 * it is set at the start of a show and cleared when the window reports its close.
 */
#pragma once

// The avatar window and what it shows: showing, the content switch, the
// reports that switch or end it. Included by VLHumanAvatarMgrBase+Editor.h.

#include "Avatar/Editor/VLHumanAvatarMgrBase.h"
#include "Base/VLSettingLog.h"
#include "Dispatch/Dispatch.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/VLThreadCheck.h"
#include "Starling/VLAlertWindowHost.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLRouterCenter.h"

template <class Copy>
VLHumanAvatarMgrBase<Copy>::~VLHumanAvatarMgrBase() {
  // The owner is not told of this close.
  delegate_.reset();
  if (humanWindow_) {
    humanWindow_->close();
    humanWindow_.reset();
  }
  // The same address listenOnce registered under, so both element observers go together.
  NSNotificationCenter::defaultCenter().removeObserver(static_cast<const void*>(this));
  VLRouterCenter::shared().unregisterTartget<typename Copy::RealisticProtocol>(this);
}

// Made with make_shared, the manager has a shared self first when asked to
// show; nothing it listens for matters before that.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::listenOnce() {
  if (listening_) return;
  listening_ = true;
  auto self = this->strongSelf(this);
  // The observers hold the manager weakly, so listening does not keep it alive and a late block
  // finds nothing to call.
  std::weak_ptr<VLHumanAvatarMgrBase> weak = self;
  auto& center = NSNotificationCenter::defaultCenter();
  // Handled at once on the main thread, else handed over in arrival order.
  center.addObserver(static_cast<const void*>(this), kElementDownloadedNote, nullptr,
                     [weak](const NSNotification& note) {
                       // The info is copied into the block, which may run after the posted note is
                       // gone.
                       VLDispatchMainAsyncSafe([weak, info = note.userInfo] {
                         if (auto manager = weak.lock()) manager->humanAvatarElementDownloadSuccess(info);
                       });
                     });
  center.addObserver(static_cast<const void*>(this), kElementDataUpdatedNote, nullptr, [weak](const NSNotification&) {
    VLDispatchMainAsyncSafe([weak] {
      if (auto manager = weak.lock()) manager->humanAvatarElementDataUpdateSuccess();
    });
  });
  VLRouterCenter::shared().registerTartget(std::static_pointer_cast<typename Copy::RealisticProtocol>(self));
}

template <class Copy>
const std::shared_ptr<typename Copy::Window>& VLHumanAvatarMgrBase<Copy>::humanWindow() {
  if (!humanWindow_) {
    // scene_ is read only when the window is made, so it has to be set before the first call.
    humanWindow_ = Window::initWithFrame(kWindowFrame, scene_);
    humanWindow_->setDelegate(std::static_pointer_cast<VLHumanAvatarWindowDelegate>(this->strongSelf(this)));
  }
  return humanWindow_;
}

template <class Copy>
const std::shared_ptr<typename Copy::Controller>& VLHumanAvatarMgrBase<Copy>::viewController() {
  if (!viewController_) {
    viewController_ = Controller::make();
    viewController_->setDelegate(
        std::static_pointer_cast<VLHumanAvatarControllerDelegateBase<Copy>>(this->strongSelf(this)));
  }
  return viewController_;
}

template <class Copy>
const std::shared_ptr<typename Copy::FlowController>& VLHumanAvatarMgrBase<Copy>::creationFlowController() {
  if (!creationFlowController_) {
    creationFlowController_ = std::make_shared<FlowController>();
    creationFlowController_->setDelegate(std::static_pointer_cast<typename Copy::FlowDelegate>(this->strongSelf(this)));
  }
  return creationFlowController_;
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::showHumanAvatarWindow(const std::shared_ptr<NSWindow>& window, const Id& avatarID,
                                                       long scene) {
  VL_CHECK_MAIN_THREAD();
  VLSettingLogEmpty();
  listenOnce();
  // A second request during a showing is dropped whole, its avatar id and scene included.
  if (isWindowShowing_) return;
  VLSettingLog("window is showing");
  isWindowShowing_ = true;
  scene_ = scene;
  // This scene stands on its own: the window argument is not looked at and may be null.
  if (scene == kSceneHostPage) {
    humanWindow()->center();
    humanWindow()->makeKeyAndOrderFront();
  } else if (!window || !window->isVisible()) {
    VLSettingLog("window=%s is not visible",
                 window ? (window->title().empty() ? "a window" : window->title().c_str()) : "nil");
    // Undone here, or every later request would stop at the guard above.
    isWindowShowing_ = false;
    return;
  } else {
    superWindow_ = window;
    if (auto* host = dynamic_cast<VLAlertWindowHost*>(window.get()))
      host->setAlertWindow(humanWindow());
    else
      humanWindow()->makeKeyAndOrderFront();  // a window of no kit: shown on its own
  }
  // Set only once the window is accepted, so a refused request leaves the previous id, and before
  // the switch, so the page appears with the new one.
  avatarID_ = avatarID;
  editPhotoCreteAvatar_ = false;
  // A valid id such as {1, 5} goes straight to the cartoon editor. With {-1, -1} the realistic
  // flow comes first if enabled and supported, then the photo-generated page if the copy offers
  // it, else the cartoon editor.
  unsigned long content = Copy::kContentCartoon;
  if (!isValid(avatarID)) {
    auto realistic = Copy::RealisticAvatars::shared();
    if (realistic->isPhotorealisticAvatarEnabled() && realistic->canDeviceSupportPhotorealisticAvatar())
      content = Copy::kContentRealistic;
    else if (Copy::offersPhotoGenerated())
      content = Copy::kContentPhotoGenerated;
  }
  switchWithContentType(content);
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::closeHumanAvatarWindow() {
  VL_CHECK_MAIN_THREAD();
  // The flag is left alone here; the showing ends when the window reports back through
  // humanAvatarWindowHasBeenClosed.
  if (humanWindow_) humanWindow_->close();
}

// With make false this only looks, returning null for a page not made yet, so leaving or closing
// never creates one.
template <class Copy>
std::shared_ptr<VLBaseViewController> VLHumanAvatarMgrBase<Copy>::pageOfType(unsigned long type, bool make) {
  // 0 is both the type before the first switch and the number of a page the copy lacks, so it must
  // never match a page.
  if (type == 0) return nullptr;
  if (type == Copy::kContentCartoon) return make ? viewController() : viewController_;
  if (type == Copy::kContentRealistic) return make ? creationFlowController() : creationFlowController_;
  if constexpr (Copy::kContentPhotoGenerated != 0) {
    if (type == Copy::kContentPhotoGenerated) {
      if (make && !photoGeneratedAvatarController_) {
        photoGeneratedAvatarController_ = std::make_shared<typename Copy::PhotoGeneratedController>();
        // A dynamic cast because this base does not itself inherit the delegate type; a manager
        // that does not either gives null.
        photoGeneratedAvatarController_->setDelegate(
            std::dynamic_pointer_cast<typename Copy::PhotoGeneratedDelegate>(this->shared_from_this()));
      }
      return photoGeneratedAvatarController_;
    }
  }
  return nullptr;
}

// The view must already be inside the content view, since its constraints refer to it. In a 700 x
// 700 area the cartoon page leaves 86 at each side and 47 above and below; the other pages get no
// height here.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::placePage(unsigned long type, const std::shared_ptr<NSView>& view) {
  auto content = humanWindow()->contentView();
  vl_remakeConstraints(view, [&](VLConstraintMaker& make) {
    if (type == Copy::kContentCartoon) {
      make.centerX().equalTo(content);
      make.centerY().equalTo(content);
      make.width().equalTo(kCartoonSize.width);
      make.height().equalTo(kCartoonSize.height);
    } else if (type == Copy::kContentRealistic) {
      make.centerX().equalTo(content);
      make.centerY().equalTo(content);
      make.width().equalTo(kRealisticWidth);
    } else {
      make.top().equalTo(content).offset(kPhotoGeneratedTop);
      make.left().equalTo(content);
      make.right().equalTo(content);
    }
  });
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::switchWithContentType(unsigned long type) {
  VL_CHECK_MAIN_THREAD();
  if (type == contentType_) return;
  // Recorded before any page is told, so a query made while pages come and go already gets the new
  // type.
  contentType_ = type;
  for (auto other : {Copy::kContentCartoon, Copy::kContentRealistic, Copy::kContentPhotoGenerated}) {
    if (other == type) continue;
    auto page = pageOfType(other, false);
    // Asked in this order so that a page whose view was never loaded is not made to load it just
    // to be removed.
    if (!page || !page->isViewLoaded() || !page->view()->superview()) continue;
    auto view = page->view();
    page->viewDisappear([&] { view->removeFromSuperview(); });
  }
  auto page = pageOfType(type, true);
  if (!page) return;
  auto content = humanWindow()->contentView();
  auto view = page->view();
  // Adding and placing run inside the page's appearance step, the view being added first so that
  // it can be constrained.
  page->viewAppear([&] {
    content->addSubview(view);
    placePage(type, view);
  });
  vl_layoutConstraints(content);
}

template <class Copy>
bool VLHumanAvatarMgrBase<Copy>::isCartoonAvatarEditorOnScreen() const {
  // Reads the member, not humanWindow(), so asking does not make a window.
  return humanWindow_ && humanWindow_->isVisible() && contentType_ == Copy::kContentCartoon;
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::editAvatarFromPhotoGenerated(const Id& avatarID) {
  VL_CHECK_MAIN_THREAD();
  if (!isWindowShowing_) return;
  // Set before the switch, so the cartoon editor comes up on this avatar.
  avatarID_ = avatarID;
  editPhotoCreteAvatar_ = true;
  switchWithContentType(Copy::kContentCartoon);
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::creationFlowControllerDidSelectCartoon() {
  switchWithContentType(Copy::kContentCartoon);
}

template <class Copy>
void VLHumanAvatarMgrBase<Copy>::closeAIAvatarCreatingWindowIfNeed() {
  // Both tests are needed: contentType_ keeps its value when the window closes, so alone it could
  // speak of a past showing.
  if (isWindowShowing_ && isCreatingRealisticAvatar()) closeHumanAvatarWindow();
}

// A window attached to a page window reports from both its close and its
// host's letting go; only the first ends the showing. The owner may drop
// the manager while it is told, so the manager keeps itself until then.
template <class Copy>
void VLHumanAvatarMgrBase<Copy>::humanAvatarWindowHasBeenClosed() {
  VL_CHECK_MAIN_THREAD();
  if (!isWindowShowing_) return;
  auto keep = this->strongSelf(this);
  VLSettingLogSignature(VL_LOG_FUNCTION, __LINE__);
  // Cleared before the owner is told, so the owner may ask for a new showing from within its
  // callback.
  isWindowShowing_ = false;
  // The closed window's page leaves the screen with it.
  if (auto page = pageOfType(contentType_, false); page && page->hasAppeared()) page->viewDisappear(nullptr);
  if (auto owner = delegate(); owner && owner->respondsToHumanAvatarDidUpdate()) owner->humanAvatarDidUpdate();
}
