#pragma once

// What the tests of the flow's photo preview, photo error, generating,
// ready and creation-failed pages share: each copy's pages, a delegate that
// records what a page reports (and can decline to answer), and a plain
// window that shows one page alone as the flow places it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSImage.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLPlainWindow.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"

struct MeetingPageCopy {
  using PhotoPreview = VLRAPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLRAPhotoPreviewViewControllerDelegate;
  using PhotoError = VLRAPhotoErrorViewController;
  using PhotoErrorDelegate = VLRAPhotoErrorViewControllerDelegate;
  using CreationFailed = VLRACreationFailedViewController;
  using CreationFailedDelegate = VLRACreationFailedViewControllerDelegate;
  using Generating = VLRAGeneratingViewController;
  using Ready = VLRAReadyViewController;
  using ReadyDelegate = VLRAReadyViewControllerDelegate;
  using Tip = VLRAImageLabelView;
};

struct MainPageCopy {
  using PhotoPreview = VLSTRealisticAvatarPhotoPreviewViewController;
  using PhotoPreviewDelegate = VLSTRealisticAvatarPhotoPreviewViewControllerDelegate;
  using PhotoError = VLSTRealisticAvatarPhotoErrorViewController;
  using PhotoErrorDelegate = VLSTRealisticAvatarPhotoErrorViewControllerDelegate;
  using CreationFailed = VLSTRealisticAvatarCreationFailedViewController;
  using CreationFailedDelegate = VLSTRealisticAvatarCreationFailedViewControllerDelegate;
  using Generating = VLSTRealisticAvatarGeneratingViewController;
  using Ready = VLSTRealisticAvatarReadyViewController;
  using ReadyDelegate = VLSTRealisticAvatarReadyViewControllerDelegate;
  using Tip = VLSTRealisticAvatarImageLabelView;
};

using RAPageCopies = ::testing::Types<MainPageCopy, MeetingPageCopy>;
using RAPageCopyNames = CopyNames<MainPageCopy>;

// The flow's side of every page of a copy: what each page sent, in order,
// with the image Continue handed over. While `answers` is NO it implements
// none of the methods.
template <class Copy>
class RecordingPageDelegate : public NSObject,
                              public Copy::PhotoPreviewDelegate,
                              public Copy::PhotoErrorDelegate,
                              public Copy::CreationFailedDelegate,
                              public Copy::ReadyDelegate {
 public:
  bool answers = true;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<NSImage>> continued;

  bool respondsToPhotoPreviewViewControllerDidBack() const override { return answers; }
  void photoPreviewViewControllerDidBack() override { calls.push_back("back"); }
  bool respondsToPhotoPreviewViewControllerDidContinue() const override { return answers; }
  void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) override {
    calls.push_back("continue");
    continued.push_back(std::move(image));
  }
  bool respondsToPhotoErrorViewControllerDidTryAgain() const override { return answers; }
  void photoErrorViewControllerDidTryAgain() override { calls.push_back("photo try again"); }
  bool respondsToCreationFailedViewControllerDidTryAgain() const override { return answers; }
  void creationFailedViewControllerDidTryAgain() override { calls.push_back("creation try again"); }
  bool respondsToReadyViewControllerDidSave() const override { return answers; }
  void readyViewControllerDidSave() override { calls.push_back("save"); }
};

// One page alone in a plain window, pinned to the top and both sides of its
// content as the flow pins it; its height follows from its content.
template <class Page>
class PageWindow {
 public:
  static constexpr double kHeight = 900;

  explicit PageWindow(std::shared_ptr<Page> page, double width = 684) : page_(std::move(page)) {
    window_ = VLPlainWindow::initWithContentRect({{0, 0}, {width, kHeight}}, true, false, true, false);
  }
  const std::shared_ptr<Page>& page() const { return page_; }
  const std::shared_ptr<VLPlainWindow>& window() const { return window_; }

  // The page's view enters the window, with its appearance steps around it.
  void show() {
    auto content = window_->contentView();
    auto view = page_->view();
    page_->viewAppear([&] {
      content->addSubview(view);
      vl_makeConstraints(view, [&](VLConstraintMaker& make) {
        make.top().equalTo(content);
        make.left().equalTo(content);
        make.right().equalTo(content);
      });
      window_->makeKeyAndOrderFront();
    });
    layout();
  }
  void hide() {
    page_->viewDisappear([&] { page_->view()->removeFromSuperview(); });
  }
  // The window made another width, then laid out as the window does.
  void resize(double width) {
    window_->setFrame({window_->frame().origin, {width, kHeight}});
    layout();
  }
  void layout() {
    std::vector<NSLayoutConstraint> unevaluated;
    vl_layoutConstraints(window_->contentView(), &unevaluated);
    EXPECT_TRUE(unevaluated.empty()) << unevaluated.size() << " constraints left";
  }
  // A subview's frame in the page's coordinates (top-left origin).
  NSRect inPage(const std::shared_ptr<NSView>& view) const {
    NSRect f = view->frame();
    for (auto up = view->superview(); up && up != page_->view(); up = up->superview()) {
      f.origin.x += up->frame().origin.x;
      f.origin.y += up->frame().origin.y;
    }
    return f;
  }

 private:
  std::shared_ptr<Page> page_;
  std::shared_ptr<VLPlainWindow> window_;
};
