#pragma once

// What the tests of the flow's photo preview, photo error, generating,
// ready and creation-failed pages share: each copy's pages, a delegate that
// records what a page reports (and can decline to answer), and a plain
// window that shows one page alone as the flow places it.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSImage.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "src/VirtualEffects/EffectsFixture.h"
#include "support/VeltModuleTest.h"
#include "testing/Realistic/RAPageWindow.h"

// Each copy's pages are its pack's.
using MeetingPageCopy = VLRealisticAvatarCopy;
using MainPageCopy = VLSTRealisticAvatarCopy;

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

// One page alone in a plain window (testing/Realistic/RAPageWindow.h),
// each layout checked to leave no constraint unevaluated.
template <class Page>
class PageWindow : public velt_testing::RAPageWindow<Page> {
 public:
  using velt_testing::RAPageWindow<Page>::RAPageWindow;
  const std::shared_ptr<NSWindow>& window() const { return this->nsWindow(); }
  void layout() { this->layOut(); }

 protected:
  void laidOut(std::size_t unevaluated) override { EXPECT_EQ(unevaluated, 0u) << unevaluated << " constraints left"; }
};
