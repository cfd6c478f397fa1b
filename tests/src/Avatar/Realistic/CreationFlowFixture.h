#pragma once

// What the creation flow tests share: each copy's flow beside its service
// (OutfitCopies.h, the copy's flow class its pack's), an effects manager that notes what it is asked to
// apply, the avatar window as the avatar manager holds it (the flow's view
// in a window whose close takes the view out and tells the owner), photos
// as real image files, and a walk to any step through the pages' reports.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSString.h"
#include "Helper/VLVideoEventProtocol.h"
#include "ImageIO/ImageIO.h"
#include "OutfitCopies.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Model/VLVirtualEffectsImageImport.h"

// The effects manager as the flow uses it: the photo scaled as the real one
// does, and the avatar it is asked to apply noted, as {type, index, third}.
template <class Protocol, class Record>
class RecordingEffectsMgr : public Protocol {
 public:
  void closeVirtualEffectsWindow() override {}
  std::optional<std::string> resizeImageProportionally(const std::shared_ptr<NSImage>& image,
                                                       double maxLongSide) override {
    {
      // Asked from the pool: two Continues may write their photos at once.
      std::lock_guard<std::mutex> lock(askedMutex_);
      asked.push_back(maxLongSide);
    }
    return VLVirtualEffectsImageImport::resizeImageProportionally(image, maxLongSide, "RecordingEffectsMgr");
  }
  void save3DAvatarSetting(const Record* record) override { saved.push_back(record ? third(*record) : "nil"); }
  std::vector<double> asked;
  std::vector<std::string> saved;

 private:
  std::mutex askedMutex_;
  static std::string third(const Bsk3DAvatarSetting& s) {
    return std::to_string(s.type) + " " + std::to_string(s.index) + " " + std::to_string(s.value);
  }
  static std::string third(const ps::PS3dAvatarConfig& c) {
    return std::to_string(c.avatarId.type) + " " + std::to_string(c.avatarId.index);
  }
};

struct MeetingFlowCopy : MeetingOutfitCopy {
  using Flow = Pack::Flow;
  using FlowDelegate = Pack::FlowDelegate;
  using EffectsProtocol = IVLVirtualEffectsMgr;
  using Effects = RecordingEffectsMgr<IVLVirtualEffectsMgr, Bsk3DAvatarSetting>;
  using EventProtocol = VLRealisticAvatarProtocol;
  static constexpr const char* kUpload = "UploadPhoto";
  static constexpr const char* kGenerate = "GenerateAvatar";
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepNone;
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepNone;
  // The meeting's host posts on the main queue, or at once on a thread of its own.
  static void postResult(std::uint32_t result, VLRAAvatarId id, bool fromHostThread) {
    generated(result, id, fromHostThread);
    DispatchWaitForPoolIdle();
  }
};

struct MainFlowCopy : MainOutfitCopy {
  using Flow = Pack::Flow;
  using FlowDelegate = Pack::FlowDelegate;
  using EffectsProtocol = IVLSTVirtualEffectsMgr;
  using Effects = RecordingEffectsMgr<IVLSTVirtualEffectsMgr, ps::PS3dAvatarConfig>;
  using EventProtocol = VLSTRealisticAvatarProtocol;
  static constexpr const char* kUpload = "UploadPhotorealisticAvatarPhoto";
  static constexpr const char* kGenerate = "GeneratePhotorealisticAvatar";
  static constexpr VLRealisticAvatarCreationStep kRetryOtherStep = VLRealisticAvatarCreationStepUploadPhoto;
  static constexpr VLRealisticAvatarCreationStep kOutfitBackStep = VLRealisticAvatarCreationStepVerify;
  // The service reports on its own thread, through the effects adapter.
  static void postResult(std::uint32_t result, VLRAAvatarId id, bool) { generated(result, id); }
};

using FlowCopies = ::testing::Types<MainFlowCopy, MeetingFlowCopy>;

// What the avatar manager does: it holds the flow, shows its view in the avatar
// window (684 wide, centred) and, when the window closes, takes the view out
// and tells its owner, which may drop it there and then.
template <class Copy>
class AvatarWindowHolder : public NSObject, public NSWindowDelegate, public Copy::FlowDelegate {
 public:
  static constexpr NSRect kWindowFrame{{0, 0}, {800, 700}};
  static constexpr double kFlowWidth = 684;
  static constexpr double kFlowHeight = 600;

  void open() {
    window = NSWindow::make(kWindowFrame, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
    window->setDelegate(weakSelf(this));
    flow = std::make_shared<typename Copy::Flow>();
    flow->setDelegate(weakSelf(this));
    auto root = flow->view();
    auto content = window->contentView();
    root->setFrame({{(kWindowFrame.size.width - kFlowWidth) / 2, 0}, {kFlowWidth, kFlowHeight}});
    flow->viewAppear([&] { content->addSubview(root); });
    window->makeKeyAndOrderFront();
  }
  void windowWillClose(const NSNotification&) override {
    ++closes;
    if (flow) {
      auto root = flow->view();
      flow->viewDisappear([&] { root->removeFromSuperview(); });
    }
    if (onClosed) onClosed();
  }
  bool respondsToCreationFlowControllerDidSelectCartoon() const override { return answersCartoon; }
  void creationFlowControllerDidSelectCartoon() override { ++cartoon; }

  std::shared_ptr<NSWindow> window;
  std::shared_ptr<typename Copy::Flow> flow;
  std::function<void()> onClosed;
  bool answersCartoon = true;
  int cartoon = 0;
  int closes = 0;
};

// A camera preview of the process, noting the preview posts.
class PreviewRecorder : public NSObject, public VLVideoEventProtocol {
 public:
  void stopPreview() override {
    heard.push_back("stop");
    if (onStop) onStop();
  }
  void startPreview() override { heard.push_back("start"); }
  std::vector<std::string> heard;
  std::function<void()> onStop;
};

template <class Copy>
class CreationFlowTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Flow = typename Copy::Flow;
  using Holder = AvatarWindowHolder<Copy>;

  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    // One garment with its preview, and the default preview.
    ASSERT_TRUE(Copy::seed(
        {{"garments", {{{"type", 7}, {"index", 1}, {"preview", "downloaded"}, {"previewFileId", "garment-file"}}}},
         {"defaultPreview", {{"fileId", "default-file"}, {"path", ""}}}}));
    home = this->env.tempDirectory() / "home";
    std::filesystem::create_directories(home);
    NSSetHomeDirectoryForTesting(home.string());
    VLRouterCenter::shared().registerSingletonForProtocol<typename Copy::EffectsProtocol>(effects);
    Copy::setCurrentAvatar(1, 2);
    holder = std::make_shared<Holder>();
    holder->open();
    this->env.runUntilIdle();
    this->serviceCalls();
    flowLines();
  }
  void TearDown() override {
    NSFileManager::clearWriteRefusalsForTesting();
    RealisticAvatarCopyTest<Copy>::TearDown();
  }

  Flow& flow() { return *holder->flow; }
  std::filesystem::path avatarFolder() const { return home / "Library/Application Support/Velt/data/Custom3DAvatar"; }
  // A decoded photo of that many pixels, read back from a PNG file.
  std::shared_ptr<NSImage> photo(std::uint32_t width, std::uint32_t height) {
    auto path = this->env.tempDirectory() / ("photo-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    EXPECT_TRUE(ImageIOWritePNG(ImageIOBitmap{width, height, std::vector<std::uint8_t>(width * height * 4, 0x7F)},
                                path.string()));
    return NSImage::initWithContentsOfURL(path.string());
  }
  // The lines the flow logged since the last call, without "[Class] ".
  std::vector<std::string> flowLines() {
    std::vector<std::string> out;
    const std::string prefix = std::string("[") + Copy::kFlowName + "] ";
    for (const auto& line : VLLogSink::shared().takeCapturedLines()) {
      auto at = line.find(prefix);
      if (at != std::string::npos) out.push_back(line.substr(at + prefix.size()));
    }
    return out;
  }
  // The copy's service calls of one request, without its name.
  std::vector<std::string> requests(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : this->serviceCalls(name + " ")) out.push_back(c.substr(name.size() + 1));
    return out;
  }
  std::string titleOf(VLRealisticAvatarCreationStep step) { return localizedString(kTitleKeys[step - 1]); }

  // Continue on the photo preview, waited through: the photo is written on
  // a worker and the flow goes on from the main queue.
  void continueWith(std::shared_ptr<NSImage> image) {
    flow().photoPreviewViewControllerDidContinue(std::move(image));
    drain();
  }
  void drain() {
    DispatchWaitForPoolIdle();
    this->env.runUntilIdle();
  }

  // The pages' reports that lead to each step from where the walk stands.
  void toPhoto() { flow().chooseAvatarViewControllerDidSelectStylized(); }
  void toPreview() {
    toPhoto();
    flow().uploadPhotoViewControllerDidTakePhoto(photo(40, 30));
  }
  void toLikeness() {
    toPreview();
    continueWith(photo(40, 30));
  }
  void toOutfit() {
    toLikeness();
    flow().verifyIdentityViewControllerDidContinue(vlBitmapImageRep(*photo(40, 30)));
  }
  // Generating from the default preview.
  void toGenerating() {
    toOutfit();
    flow().chooseOutfitViewControllerDidConfirmWithOutfitModel(Copy::Model::usePhotoModel());
  }

  static constexpr std::array<const char*, 9> kTitleKeys{
      "LN_Select_Avatar_Appearance_1034845",  "LN_RA_Provide_A_Photo_1107967",
      "LN_RA_Provide_A_Photo_1107967",        "LN_RA_Provide_A_Photo_1107967",
      "LN_RA_Match_Your_Likeness_1107967",    "LN_RA_Select_Avatar_Outfit_1107967",
      "LN_RA_Creating_Custom_Avatar_1107967", "LN_RA_Custom_Avatar_Preview_1107967",
      "LN_RA_Creating_Custom_Avatar_1107967"};

  std::filesystem::path home;
  std::shared_ptr<typename Copy::Effects> effects = std::make_shared<typename Copy::Effects>();
  std::shared_ptr<Holder> holder;
};
