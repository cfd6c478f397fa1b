#pragma once

// The likeness-check step of both processes, alone in a plain window with a
// recording delegate: the service's answers queued per call, its events
// posted as each process's host posts them, the movements drawn from a set
// sequence and time on the virtual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSWindow.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Darwin/Controls.h"
#include "Merlin/VLLogSink.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLUtil.h"
#include "src/Avatar/RealisticAvatarCopies.h"
#include "src/VirtualEffects/CopyNames.h"
#include "testing/Realistic/RAVerifyStepTestApi.h"

namespace {

using Lines = std::vector<std::string>;

// The flow's side: what the step told it (both copies share the protocol).
class RecordingDelegate : public VLRAVerifyIdentityViewControllerDelegate {
 public:
  void verifyIdentityViewControllerDidBack() override { heard.push_back("back"); }
  void verifyIdentityViewControllerDidVerificationComplete() override { heard.push_back("complete"); }
  void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) override {
    heard.push_back("continue");
    bitmaps.push_back(std::move(bitmap));
  }
  Lines heard;
  std::vector<std::shared_ptr<NSBitmapImageRep>> bitmaps;
};

// A call's words.
Lines words(const std::string& call) {
  std::istringstream in(call);
  Lines out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The meeting's host posts on the main queue or from a thread of its own;
// the camera switch is the host's call into the relay on the main thread.
struct MeetingVerifyCopy : MeetingRACopy {
  using Page = VLRAVerifyIdentityViewController;
  using Delegate = VLRAVerifyIdentityViewControllerDelegate;
  static constexpr bool kLogsTimeout = false;
  static void postStatus(std::int32_t status, bool fromHostThread) { postVerifyStatus(status, fromHostThread); }
  static void postInternalError(std::int32_t code) { postVerifyError(code); }
  static void switchCamera(int) { VLDeviceStatusHelper::shared()->notifyConfCameraSelectedChanged(); }
  // "EnableBioInfoVerify 3 0.000000 0.000000 0.000000 0.000000 64x48 0 """
  static std::size_t modeWord() { return 1; }
};

// The settings service calls its sinks on its own thread; the relay hears
// the default camera change there too.
struct MainVerifyCopy : MainRACopy {
  using Page = VLSTRealisticAvatarVerifyIdentityViewController;
  using Delegate = VLSTRealisticAvatarVerifyIdentityViewControllerDelegate;
  static constexpr bool kLogsTimeout = true;
  static void postStatus(std::int32_t status, bool) { postVerifyStatus(status, false, kRACamera); }
  static void postInternalError(std::int32_t code) { postVerifyError(code, kRACamera); }
  // Between the two cameras, the first switch to the front one.
  static void switchCamera(int count) {
    ps_controls::changeDefaultCamera(count % 2 ? "cam-front" : kRACamera);
    ps_controls::drainServiceThread();
  }
  // "StartBioInfoVerify cam-usb 3 0.000000 0.000000 0.000000 0.000000 64x48 0"
  static std::size_t modeWord() { return 2; }
};

template <class Copy>
class VerifyIdentityTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Page = typename Copy::Page;
  std::shared_ptr<Page> page;
  std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
  std::shared_ptr<NSImage> photo;
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {684, 600}}, NSWindowStyleMaskTitled);

  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    ps_controls::setCameras({{kRACamera, "USB Camera", ""}, {"cam-front", "Front Camera", ""}});
    VLDeviceStatusHelper::shared()->startup();
    photo = std::make_shared<NSImage>("photo", NSSize{64, 48});
    photo->setBitmap(
        std::make_shared<ImageIOBitmap>(ImageIOBitmap{64, 48, std::vector<std::uint8_t>(64 * 48 * 4, 0x7F)}));
    page = std::make_shared<Page>();
    page->setDelegate(std::static_pointer_cast<typename Copy::Delegate>(delegate));
    page->setPhoto(photo);
    show();
  }
  void TearDown() override {
    if (page->hasAppeared()) leave();
    RealisticAvatarCopyTest<Copy>::TearDown();
  }

  void show() {
    page->viewAppear([&] { window->contentView()->addSubview(page->view()); });
    vl_remakeConstraints(page->view(), [&](VLConstraintMaker& make) {
      make.left().equalTo(window->contentView());
      make.top().equalTo(window->contentView());
      make.width().equalTo(window->contentView());
    });
    settle();
    requests();
  }
  void leave() {
    page->viewDisappear([&] { page->view()->removeFromSuperview(); });
    settle();
  }
  void settle() {
    ps_controls::drainServiceThread();
    this->env.runUntilIdle();
  }
  void advance(double seconds) {
    this->env.fastForwardBySeconds(seconds);
    settle();
  }
  void draws(std::vector<std::uint32_t> values) { darwin_controls::setUniformDraws(std::move(values)); }
  void status(std::int32_t value, bool fromHostThread = false) {
    Copy::postStatus(value, fromHostThread);
    settle();
  }
  void internalError(std::int32_t code) {
    Copy::postInternalError(code);
    settle();
  }
  void switchCamera() {
    Copy::switchCamera(++switches_);
    settle();
  }
  void click(const std::shared_ptr<VLButton>& button) {
    ASSERT_FALSE(button->isHidden());
    button->performClick();
    settle();
  }
  void start() { click(page->startButton()); }
  void tryAgain() { click(page->tryAgainButton()); }
  void answerNext(RARequest request, std::vector<std::int64_t> answers) {
    if constexpr (std::is_same_v<Copy, MainVerifyCopy>)
      ps_controls::queueAnswers(Copy::name(request), answers);
    else
      egret_controls::queueAnswers(Copy::name(request), answers);
  }

  // The likeness-check requests since the last call: "enable 3", "update 0",
  // "disable", "moderation".
  Lines requests() {
    Lines out;
    for (const auto& call : this->serviceCalls()) {
      auto w = words(call);
      const std::string& name = w[0];
      if (name == Copy::name(RARequest::EnableVerify)) out.push_back("enable " + w[Copy::modeWord()]);
      if (name == Copy::name(RARequest::UpdateVerify)) out.push_back("update " + w[Copy::modeWord()]);
      if (name == Copy::name(RARequest::DisableVerify)) out.push_back("disable");
      if (name == Copy::name(RARequest::Moderation)) out.push_back("moderation");
    }
    return out;
  }
  // The picture each request carried since the last call.
  Lines pictures() {
    Lines out;
    for (const auto& call : this->serviceCalls()) {
      auto w = words(call);
      if (w[0] == Copy::name(RARequest::EnableVerify) || w[0] == Copy::name(RARequest::UpdateVerify))
        out.push_back(w[Copy::modeWord() + 5] + " rect " + w[Copy::modeWord() + 1] + " flag " +
                      w[Copy::modeWord() + 6]);
    }
    return out;
  }

  velt_testing::RAVerifyState state() { return velt_testing::RAVerifyStepTestApi<Copy>(page).state().value(); }
  // The buttons shown: "Start Back Continue(off)".
  std::string buttons() {
    std::string out;
    for (const auto& b : state().buttons) out += (out.empty() ? "" : " ") + b.name + (b.enabled ? "" : "(off)");
    return out;
  }
  // The tip: "hidden", or its text and icon.
  std::string tip() {
    auto s = state();
    if (s.tipHidden) return "hidden";
    return s.tipText + (s.tipIcon.empty() ? "" : " [" + s.tipIcon + "]");
  }
  static std::string text(const char* key) { return localizedString(key); }
  static std::string instruction(std::int32_t mode) { return *Page::getTipStringWithMode(mode); }
  static std::string checked(const std::string& shown) { return shown + " [setting_realistic_avatar_check_mark]"; }
  static std::string failed(const char* key) { return text(key) + " [setting_realistic_avatar_red_error]"; }
  std::vector<std::int32_t> pool() { return page->modes(); }
  // The step's own log lines since the last call that hold the fragment.
  Lines logged(const std::string& fragment) {
    Lines out;
    for (const auto& line : VLLogSink::shared().takeCapturedLines())
      if (line.find("VerifyIdentityViewController") != std::string::npos && line.find(fragment) != std::string::npos)
        out.push_back(line);
    return out;
  }

  int switches_ = 0;
  const std::string kUnable = failed("LN_RA_Unable_Verify_1034845");
  const std::string kPhotoUnable = failed("LN_RA_Photo_Unable_Verify_Photo_1034845");
  const std::string kSuccessful = checked(text("LN_RA_Matching_Successful_1034845"));
};

using VerifyCopies = ::testing::Types<MainVerifyCopy, MeetingVerifyCopy>;

}  // namespace
