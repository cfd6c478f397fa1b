#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "CreationFlowFixture.h"
#include "Merlin/VLLogger.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

template <class Copy>
class CreationFlowPhotoTest : public CreationFlowTest<Copy> {
 protected:
  // The upload's record: the path in quotes, the style, and what the file holds.
  std::string uploaded(const std::string& path, int style, const std::string& file) {
    return "\"" + path + "\" " + std::to_string(style) + " \"" + file + "\"";
  }
  std::vector<std::string> filesInFolder() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(this->avatarFolder(), ec)) out.push_back(entry.path().string());
    return out;
  }
};
TYPED_TEST_SUITE(CreationFlowPhotoTest, FlowCopies);

// A photo above 1280 on its long side is scaled into a JPEG; one at 1280 is
// written as it is, as a PNG; either is uploaded with the style.
TYPED_TEST(CreationFlowPhotoTest, ContinueWritesThePhotoAndUploadsItWithTheStyle) {
  auto& flow = this->flow();
  struct Row {
    std::uint32_t width, height;
    const char* extension;
    const char* file;
  };
  for (const Row& row : {Row{1280, 20, ".png", "png 1280x20"}, Row{1281, 20, ".jpg", "jpeg 1280x19"},
                         Row{20, 1300, ".jpg", "jpeg 19x1280"}}) {
    flow.switchToStep(VLRealisticAvatarCreationStepAppearance);
    this->toPhoto();
    auto image = this->photo(row.width, row.height);
    flow.uploadPhotoViewControllerDidUploadPhoto(image);
    this->serviceCalls();
    this->continueWith(image);
    ASSERT_TRUE(flow.savedImagePath()) << row.file;
    auto path = *flow.savedImagePath();
    EXPECT_EQ(fs::path(path).parent_path(), this->avatarFolder());
    EXPECT_EQ(fs::path(path).extension(), row.extension);
    EXPECT_EQ(this->requests(TypeParam::kUpload), Lines{this->uploaded(path, 1, row.file)});
    EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepVerify);
    EXPECT_EQ(flow.uploadPhoto(), image);
    EXPECT_EQ(this->flowLines(), Lines{"UploadImage started at photo preview, style=1"});
    // The previous Continue's file is gone; only this one is left.
    EXPECT_EQ(this->filesInFolder(), Lines{path});
  }
  EXPECT_EQ(this->effects->asked, (std::vector<double>{1280, 1280, 1280}));
}

// The photo is written on a worker: the flow stays on the preview until the
// main queue hears the file is there. What moves the flow first (Back, a
// second Continue, the window closing) takes the turn: the late file is
// deleted and nothing is uploaded for it.
TYPED_TEST(CreationFlowPhotoTest, ContinueGoesOnFromTheMainQueueUnlessTheFlowMovedMeanwhile) {
  auto& flow = this->flow();
  this->toPreview();
  this->serviceCalls();
  flow.photoPreviewViewControllerDidContinue(this->photo(40, 30));
  DispatchWaitForPoolIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepPhotoPreview);
  EXPECT_FALSE(flow.savedImagePath());
  EXPECT_TRUE(this->requests(TypeParam::kUpload).empty());
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepVerify);
  EXPECT_EQ(this->requests(TypeParam::kUpload).size(), 1u);

  const struct {
    const char* what;
    std::function<void()> overtake;
    VLRealisticAvatarCreationStep step;
    const char* uploaded;  // what the one upload holds, or none
  } rows[] = {
      {"back", [&] { flow.photoPreviewViewControllerDidBack(); }, VLRealisticAvatarCreationStepUploadPhoto, nullptr},
      {"another continue", [&] { flow.photoPreviewViewControllerDidContinue(this->photo(20, 10)); },
       VLRealisticAvatarCreationStepVerify, "png 20x10"},
      {"the window closing", [&] { flow.onCloseButtonClicked(); }, VLRealisticAvatarCreationStepPhotoPreview, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    this->toPreview();
    this->serviceCalls();
    flow.photoPreviewViewControllerDidContinue(this->photo(40, 30));
    row.overtake();
    this->drain();
    EXPECT_EQ(flow.currentStep(), row.step);
    auto uploads = this->requests(TypeParam::kUpload);
    // The only file left is the one the flow holds.
    auto saved = flow.savedImagePath();
    EXPECT_EQ(this->filesInFolder(), saved ? Lines{*saved} : Lines{});
    if (!row.uploaded) {
      EXPECT_TRUE(uploads.empty());
      continue;
    }
    ASSERT_TRUE(saved);
    EXPECT_EQ(uploads, Lines{this->uploaded(*saved, 1, row.uploaded)});
  }
}

TYPED_TEST(CreationFlowPhotoTest, AFailedContinueStaysOnThePreviewWithNoMessage) {
  auto& flow = this->flow();
  this->toPreview();
  // No bitmap: nothing is written.
  auto empty = std::make_shared<NSImage>("", NSSize{0, 0});
  this->continueWith(empty);
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepPhotoPreview);
  EXPECT_EQ(flow.uploadPhoto(), empty);
  EXPECT_EQ(this->flowLines(), Lines{"Failed to get bitmapImageRep from photo"});
  EXPECT_TRUE(this->filesInFolder().empty());

  // A refused upload keeps the new file until the next Continue.
  TypeParam::answer(RARequest::Upload, 0);
  this->continueWith(this->photo(40, 30));
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepPhotoPreview);
  ASSERT_TRUE(flow.savedImagePath());
  auto refused = *flow.savedImagePath();
  EXPECT_TRUE(fs::exists(refused));
  EXPECT_EQ(this->flowLines(), Lines{"UploadImage failed at photo preview, style=1"});

  // No file can be written (the folder cannot be made): the earlier file stays.
  auto folder = this->avatarFolder();
  auto blocked = this->home / "blocked";
  std::ofstream(blocked.string()) << "a file";
  NSSetHomeDirectoryForTesting(blocked.string());
  this->continueWith(this->photo(40, 30));
  EXPECT_EQ(this->flowLines(), Lines{"Failed to save image for upload"});
  EXPECT_EQ(flow.savedImagePath(), refused);
  EXPECT_TRUE(fs::exists(refused));
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepPhotoPreview);

  // The next one that is written replaces it, and closing deletes the last.
  NSSetHomeDirectoryForTesting(this->home.string());
  TypeParam::answer(RARequest::Upload, 1);
  this->continueWith(this->photo(40, 30));
  ASSERT_TRUE(flow.savedImagePath());
  auto last = *flow.savedImagePath();
  EXPECT_FALSE(fs::exists(refused));
  EXPECT_TRUE(fs::exists(last));
  flow.onCloseButtonClicked();
  EXPECT_FALSE(fs::exists(last));
  EXPECT_FALSE(flow.savedImagePath());
}

TYPED_TEST(CreationFlowPhotoTest, AFileThatCannotBeRemovedIsLoggedMaskedAndForgotten) {
  auto& flow = this->flow();
  this->toLikeness();
  ASSERT_TRUE(flow.savedImagePath());
  auto path = *flow.savedImagePath();
  NSFileManager::setWriteRefusedForTesting(path);
  flow.onCloseButtonClicked();
  EXPECT_FALSE(flow.savedImagePath());
  // No line names the photo's file in the clear.
  for (const auto& line : VLLogSink::shared().capturedLines()) EXPECT_EQ(line.find(path), std::string::npos) << line;
  Lines lines;
  for (const auto& line : this->flowLines())
    if (line.rfind("Failed to cleanup", 0) == 0) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Failed to cleanup saved image: ", 0), 0u) << lines[0];
  // The error's text, which names the file, through the logger's mask.
  NSErrorPtr error;
  ASSERT_FALSE(NSFileManager::defaultManager().removeItemAtPath(path, &error));
  EXPECT_EQ(lines[0], "Failed to cleanup saved image: " + VLLogger::rotatePIINSString(error->localizedDescription()));
}

// What the generation is asked with: the garment's preview for a garment
// with an id, the default one otherwise.
TYPED_TEST(CreationFlowPhotoTest, GenerationAsksWithThePreviewOfTheChosenOutfit) {
  using Model = typename TypeParam::Model;
  using Element = typename TypeParam::Element;
  using ElementId = typename TypeParam::ElementId;
  auto garment = [](bool withElement, bool withId, std::int64_t type) {
    auto element = std::make_shared<Element>();
    if (withId) element->setElementId(std::make_shared<ElementId>(7, 1));
    auto model = Model::initWithElement(withElement ? element : nullptr);
    model->setOutfitType(type);
    return model;
  };
  struct Row {
    const char* outfit;
    std::shared_ptr<Model> model;
    std::string fileID;
  };
  const std::vector<Row> rows = {
      {"garment", garment(true, true, Model::kGarment), "garment-file"},
      {"Use Photo", Model::usePhotoModel(), "default-file"},
      {"no model", nullptr, "default-file"},
      {"garment without element", garment(false, false, Model::kGarment), "default-file"},
      {"garment without id", garment(true, false, Model::kGarment), "default-file"},
      {"Use Photo with an id", garment(true, true, Model::kUsePhoto), "default-file"},
  };
  auto& flow = this->flow();
  this->toOutfit();
  for (const auto& row : rows) {
    flow.switchToStep(VLRealisticAvatarCreationStepChooseOutfit);
    this->serviceCalls();
    this->flowLines();
    flow.chooseOutfitViewControllerDidConfirmWithOutfitModel(row.model);
    EXPECT_EQ(flow.selectedOutfitModel(), row.model) << row.outfit;
    EXPECT_EQ(this->requests(TypeParam::kGenerate), Lines{"\"" + row.fileID + "\""}) << row.outfit;
    EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepGenerating) << row.outfit;
    auto id = flow.generatedAvatarId();
    EXPECT_EQ(id.type, 1) << row.outfit;
    EXPECT_GE(id.index, 1) << row.outfit;
    EXPECT_EQ(this->flowLines(),
              (Lines{"GenerateAvatar with fileId=" + row.fileID + ", result=1",
                     "Avatar generation started, avatarId.type=1, avatarId.index=" + std::to_string(id.index)}))
        << row.outfit;
  }
}

// Each failure ends on step 9 with the same message, from step 7; Try again
// generates again with the same photo and outfit.
TYPED_TEST(CreationFlowPhotoTest, AFailedGenerationShowsCreationFailedAndTryAgainRetries) {
  auto& flow = this->flow();
  struct Row {
    const char* failure;
    std::function<void()> arrange;
    Lines lines;
    bool asked;
  };
  const std::vector<Row> rows = {
      {"no photo", [&] { flow.verifyIdentityViewControllerDidContinue(nullptr); }, {"Upload photo is nil"}, false},
      {"empty file id",
       [] {
         ASSERT_TRUE(TypeParam::seed({{"defaultPreview", {{"fileId", ""}, {"path", ""}}}}));
       },
       {"file_id is empty from preview config"},
       false},
      {"refused",
       [] { TypeParam::answer(RARequest::Generate, 0); },
       {"GenerateAvatar with fileId=default-file, result=0", "GenerateAvatar failed"},
       true},
  };
  for (const auto& row : rows) {
    flow.switchToStep(VLRealisticAvatarCreationStepAppearance);
    this->toOutfit();
    row.arrange();
    this->serviceCalls();
    this->flowLines();
    flow.chooseOutfitViewControllerDidConfirmWithOutfitModel(nullptr);
    EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepCreationFailed) << row.failure;
    EXPECT_EQ(flow.failedFromStep(), VLRealisticAvatarCreationStepGenerating) << row.failure;
    EXPECT_EQ(this->flowLines(), row.lines) << row.failure;
    EXPECT_EQ(this->requests(TypeParam::kGenerate).size(), row.asked ? 1u : 0u) << row.failure;
    EXPECT_EQ(flow.generatedAvatarId().type, -1) << row.failure;

    // A second failure comes back to step 9 the same way.
    flow.creationFailedViewControllerDidTryAgain();
    EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepCreationFailed) << row.failure;
    EXPECT_EQ(this->flowLines(), row.lines) << row.failure;
    EXPECT_EQ(this->requests(TypeParam::kGenerate).size(), row.asked ? 1u : 0u) << row.failure;
    ASSERT_TRUE(TypeParam::seed({{"defaultPreview", {{"fileId", "default-file"}, {"path", ""}}}}));
    TypeParam::answer(RARequest::Generate, 1);
  }
  // Once the service takes it, Try again waits on step 7.
  flow.creationFailedViewControllerDidTryAgain();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepGenerating);
  EXPECT_EQ(this->requests(TypeParam::kGenerate), Lines{"\"default-file\""});
}

// Results are matched by the id alone, whatever the step.
TYPED_TEST(CreationFlowPhotoTest, AResultForTheGeneratedIdPreviewsItOrFails) {
  auto& flow = this->flow();
  this->toGenerating();
  auto id = flow.generatedAvatarId();
  this->flowLines();
  TypeParam::postResult(1, {id.type, id.index + 1}, false);
  TypeParam::postResult(1, {id.type + 1, id.index}, false);
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepGenerating);
  EXPECT_EQ(this->flowLines(), (Lines{"avatarId not match", "avatarId not match"}));

  TypeParam::postResult(1, id, false);
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepReady);
  EXPECT_EQ(TypeParam::previewAvatar(), std::make_pair(id.type, id.index));
  EXPECT_EQ(this->flowLines(), Lines{"result=1, avatar_id.type=1, avatar_id.index=" + std::to_string(id.index)});

  for (std::uint32_t result : {0u, 2u}) {
    flow.switchToStep(VLRealisticAvatarCreationStepGenerating);
    TypeParam::postResult(result, id, false);
    this->env.runUntilIdle();
    EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepCreationFailed) << result;
    EXPECT_EQ(flow.failedFromStep(), VLRealisticAvatarCreationStepGenerating) << result;
  }
}

// Before any generation the id is {-1, -1}, and a result carrying it is
// acted on: it previews no avatar and shows Ready, and writes nothing.
TYPED_TEST(CreationFlowPhotoTest, AResultForTheUnsetIdIsActedOnBeforeAnyGeneration) {
  auto& flow = this->flow();
  TypeParam::postResult(1, {-1, -1}, false);
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepReady);
  EXPECT_EQ(TypeParam::previewAvatar(), std::make_pair(-1, -1));
  EXPECT_TRUE(this->effects->saved.empty());
}

TYPED_TEST(CreationFlowPhotoTest, ApplySavesTheAvatarOverTheCurrentOneAndClosesTheWindow) {
  auto& flow = this->flow();
  this->toGenerating();
  auto id = flow.generatedAvatarId();
  TypeParam::postResult(1, id, false);
  this->env.runUntilIdle();
  TypeParam::setCurrentAvatar(3, 3);
  this->flowLines();
  flow.readyViewControllerDidSave();
  EXPECT_EQ(this->effects->saved.size(), 1u);
  std::string expected = std::to_string(id.type) + " " + std::to_string(id.index);
  if (std::string(TypeParam::kFlowName) == "VLRACreationFlowController") expected += " 7";
  EXPECT_EQ(this->effects->saved, Lines{expected});
  EXPECT_EQ(this->holder->closes, 1);
  EXPECT_EQ(flow.view()->superview(), nullptr);
  EXPECT_EQ(this->flowLines()[0], "Save generated avatar, type=1, index=" + std::to_string(id.index));
}

// Without the service the record keeps the avatar, over a third value of
// 0 in the meeting, and the window still closes.
TYPED_TEST(CreationFlowPhotoTest, ApplyWithoutTheServiceStillClosesTheWindow) {
  auto& flow = this->flow();
  TypeParam::removeService();
  flow.readyViewControllerDidSave();
  std::string expected = std::string(TypeParam::kFlowName) == "VLRACreationFlowController" ? "-1 -1 0" : "-1 -1";
  EXPECT_EQ(this->effects->saved, Lines{expected});
  EXPECT_EQ(this->holder->closes, 1);
}

// The owner drops the manager, and with it the flow, inside the close's report.
TYPED_TEST(CreationFlowPhotoTest, TheFlowOutlivesTheCloseThatReleasesIt) {
  for (bool apply : {false, true}) {
    std::weak_ptr<typename TypeParam::Flow> weak = this->holder->flow;
    auto& holder = this->holder;
    holder->onClosed = [&holder] { holder.reset(); };
    auto& flow = *weak.lock();
    flow.chooseAvatarViewControllerDidSelectRealistic();
    if (apply)
      flow.readyViewControllerDidSave();
    else
      flow.onCloseButtonClicked();
    this->env.runUntilIdle();
    EXPECT_EQ(holder, nullptr);
    EXPECT_TRUE(weak.expired());
    holder = std::make_shared<typename CreationFlowTest<TypeParam>::Holder>();
    holder->open();
  }
}

// Leaving: the events stop, the creation mode goes off, the photo file goes,
// and past the first step the camera previews restart.
TYPED_TEST(CreationFlowPhotoTest, LeavingTheScreenUndoesWhatAppearingDid) {
  auto previews = std::make_shared<PreviewRecorder>();
  VLRouterCenter::shared().registerTartget<VLVideoEventProtocol>(previews);
  auto& flow = this->flow();
  EXPECT_TRUE(TypeParam::createMode());
  EXPECT_TRUE(VLRouterCenter::shared().isTargetRegistered<typename TypeParam::EventProtocol>(&flow));
  flow.onCloseButtonClicked();
  EXPECT_FALSE(TypeParam::createMode());
  EXPECT_FALSE(VLRouterCenter::shared().isTargetRegistered<typename TypeParam::EventProtocol>(&flow));
  EXPECT_TRUE(previews->heard.empty());

  for (bool likeness : {false, true}) {
    this->holder = std::make_shared<typename CreationFlowTest<TypeParam>::Holder>();
    this->holder->open();
    likeness ? this->toLikeness() : this->toPhoto();
    auto saved = this->flow().savedImagePath();
    auto* leaving = &this->flow();
    // The previews restart last, once the rest is undone.
    bool undone = false;
    previews->onStop = [&] {
      undone = !TypeParam::createMode() && !(saved && fs::exists(*saved)) &&
               !VLRouterCenter::shared().isTargetRegistered<typename TypeParam::EventProtocol>(leaving);
    };
    this->holder->window->sendKeyDown(53);  // Escape
    EXPECT_EQ(this->holder->closes, 1);
    EXPECT_EQ(previews->heard, (Lines{"stop", "start"}));
    EXPECT_TRUE(undone);
    EXPECT_EQ(saved.has_value(), likeness);
    previews->heard.clear();
  }
}

// The meeting's host may post from a thread of its own and the service
// reports on its own; the result is handled on the main thread, and one
// still queued when the flow has left is dropped.
TYPED_TEST(CreationFlowPhotoTest, AResultFromAnotherThreadIsHandledOnTheMainThread) {
  auto& flow = this->flow();
  this->toGenerating();
  auto id = flow.generatedAvatarId();
  TypeParam::postResult(1, id, true);
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepGenerating);
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepReady);

  flow.switchToStep(VLRealisticAvatarCreationStepGenerating);
  TypeParam::postResult(0, id, true);
  auto root = flow.view();
  flow.viewDisappear([&] { root->removeFromSuperview(); });
  this->env.runUntilIdle();
  EXPECT_EQ(flow.currentStep(), VLRealisticAvatarCreationStepGenerating);
}

}  // namespace
