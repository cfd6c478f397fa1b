/*
 * Drives the photo-generated avatar flow through its own buttons, with the host's answers faked
 * through egret_controls, and checks which screen, error text and edited avatar come out. The
 * fixture builds a container and a recording delegate, and open() puts the container in a window.
 * From there a test takes a picture or picks a file, the container asks the host to create an
 * avatar, and the outcome is either an editAvatar call on the delegate or a return to the first
 * screen with an error. Host answers stay in force until they are changed or reset, so they must
 * be set before the click that uses them.
 */
#include <thread>

#include "AppKit/NSOpenPanel.h"
#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Foundation/NSNotificationCenter.h"
#include "PhotoGeneratedFixture.h"
#include "Setting/Audio/VLDeviceStatusHelper.h"
#include "Starling/NSView+VLFirstResponder.h"
#include "Starling/VLSpeecher.h"
#include "support/FifoFile.h"

namespace {

constexpr auto kInitial = VLPhotoGeneratedAvatarController::kInitialScreen;
constexpr auto kPhotoed = VLPhotoGeneratedAvatarController::kPhotoedScreen;
constexpr auto kSelected = VLPhotoGeneratedAvatarController::kSelectedImageScreen;
constexpr auto kCreating = VLPhotoGeneratedAvatarController::kCreatingScreen;
// The text for a failure with no message of its own when the picture came from the camera. A
// chosen file gets a different key with "Image" in it, so this constant does not fit those checks.
constexpr const char* kGeneralPictureError = "LN_Setting_PG_Avatar_Error_Create_428912";

// Records each request as "type/index" text, so a whole sequence can be compared at once: the id
// {2, 7} is kept as "2/7".
class Manager : public VLPhotoGeneratedAvatarControllerDelegate {
 public:
  void editAvatar(const AvatarId& id) override {
    edited.push_back(std::to_string(id.type) + "/" + std::to_string(id.index));
  }
  std::vector<std::string> edited;
};

// Screens that note their appearance calls in one shared list.
using Notes = std::shared_ptr<std::vector<std::string>>;
// The note is written before the base class runs, so the shared list holds the order in which the
// container made the calls, whatever the base class goes on to trigger.
class NotingInitial : public VLPGAvatarInitialController {
 public:
  explicit NotingInitial(Notes notes) : notes_(std::move(notes)) {}
  void viewWillAppear() override {
    notes_->push_back("initial will appear");
    VLPGAvatarInitialController::viewWillAppear();
  }
  void viewWillDisappear() override {
    notes_->push_back("initial will disappear");
    VLPGAvatarInitialController::viewWillDisappear();
  }

 private:
  Notes notes_;
};
class NotingCreating : public VLPGAvatarCreatingController {
 public:
  explicit NotingCreating(Notes notes) : notes_(std::move(notes)) {}
  void viewWillAppear() override {
    notes_->push_back("creating will appear");
    VLPGAvatarCreatingController::viewWillAppear();
  }
  void viewWillDisappear() override {
    notes_->push_back("creating will disappear");
    VLPGAvatarCreatingController::viewWillDisappear();
  }

 private:
  Notes notes_;
};

class ContainerTest : public PhotoGeneratedTest {
 protected:
  void SetUp() override {
    PhotoGeneratedTest::SetUp();
    flow->setDelegate(manager);
  }
  void open() { show(flow); }
  std::shared_ptr<NSView> shownScreenView() {
    auto subviews = flow->view()->subviews();
    EXPECT_EQ(subviews.size(), 2u);
    return subviews.empty() ? nullptr : subviews.front();
  }
  // Take picture on the initial screen, then Use picture.
  void takeAndUse() {
    flow->initialController()->takePictureButton()->performClick();
    // A failed ASSERT returns from this helper alone, and the calling test runs on. The picture
    // must have been taken by now, since the next click is on the photoed screen.
    ASSERT_EQ(flow->contentType(), kPhotoed);
    flow->photoedController()->usePictureButton()->performClick();
  }
  // Works from the initial screen, because it clicks that screen's button. The result says whether
  // a panel was running and took the file, not whether the container accepted the image: a damaged
  // file still gives true.
  bool choose(const std::string& path) {
    flow->initialController()->selectImageButton()->performClick();
    auto panel = NSOpenPanel::runningPanelForTesting();
    return panel && panel->chooseFilesForTesting({path});
  }
  // Gives an empty string when the tip is hidden and also when it shows without a text, so ""
  // stands for no error in the expectations.
  std::string errorShown() {
    const auto& s = flow->initialController();
    return s->errorTipView()->isHidden() ? "" : s->errorTipView()->errorString().value_or("");
  }
  static void notify(nlohmann::json info) {
    NSNotificationCenter::defaultCenter().postNotificationName(
        VLPhotoGeneratedAvatarController::kDownloadedNotification, nullptr, info);
  }
  // Reads the list, adds one and writes it back, so avatars listed earlier stay listed.
  static void listAvatar(AvatarId id) {
    auto avatars = egret_controls::customAvatars();
    avatars.push_back({id.type, id.index, ""});
    egret_controls::setCustomAvatars(avatars);
  }

  std::shared_ptr<VLPhotoGeneratedAvatarController> flow = std::make_shared<VLPhotoGeneratedAvatarController>();
  std::shared_ptr<Manager> manager = std::make_shared<Manager>();
};

TEST_F(ContainerTest, LoadedItMakesAllFourScreensAndShowsTheInitialOneUnderTheCloseButton) {
  open();
  EXPECT_EQ(flow->contentType(), kInitial);
  for (auto* loaded : {static_cast<VLBaseViewController*>(flow->initialController().get()),
                       static_cast<VLBaseViewController*>(flow->photoedController().get()),
                       static_cast<VLBaseViewController*>(flow->selectedImageController().get()),
                       static_cast<VLBaseViewController*>(flow->creatingController().get())})
    EXPECT_TRUE(loaded->isViewLoaded());
  // Order matters here: a later subview is drawn over an earlier one, so the button must come last
  // to stay visible and clickable above the screen.
  EXPECT_EQ(flow->view()->subviews(),
            (std::vector<std::shared_ptr<NSView>>{flow->initialController()->view(), flow->closeButton()}));
  EXPECT_EQ(flow->initialController()->view()->frame(), flow->view()->bounds());
  // The x works out to 496, which puts the button's right edge at 512, 16 short of 528.
  EXPECT_EQ(flow->closeButton()->frame(), (NSRect{{528 - 16 - 16, 16}, {16, 16}}));
  EXPECT_EQ(flow->closeButton()->accessibilityLabel(), "Close");
  EXPECT_EQ(flow->closeButton()->imagePosition(), 1);
  EXPECT_TRUE(flow->closeButton()->drawImageOrigalSize());
  EXPECT_TRUE(vlIsFirstResponder(*flow->closeButton()));
  EXPECT_EQ(static_cast<VLBaseView*>(flow->view().get())->cornerRadius(), 8);
  // Loading all four screens must start the camera preview once, not once per screen.
  EXPECT_EQ(calls("StartPreviewDeviceWithID").size(), 1u);

  // A later screen goes under the button too, filling the container.
  flow->switchWithContentType(kCreating);
  layout();
  EXPECT_EQ(flow->view()->subviews(),
            (std::vector<std::shared_ptr<NSView>>{flow->creatingController()->view(), flow->closeButton()}));
  EXPECT_EQ(flow->creatingController()->view()->frame(), flow->view()->bounds());
  flow->closeButton()->performClick();
  EXPECT_FALSE(window->isVisible());
}

TEST_F(ContainerTest, SwitchingToTheScreenOnShowChangesNothingAndTheEnteringScreenAppearsFirst) {
  auto notes = std::make_shared<std::vector<std::string>>();
  // The noting screens go in before open(), because opening loads the screens and makes the first
  // appearance call. The initial one is also given the container as its delegate by hand.
  flow->setInitialController(std::make_shared<NotingInitial>(notes));
  flow->initialController()->setDelegate(flow);
  flow->setCreatingController(std::make_shared<NotingCreating>(notes));
  open();
  flow->switchWithContentType(kInitial);
  // A second appearance note or a second preview start would mean that switching to the current
  // screen had torn it down and shown it again.
  EXPECT_EQ(*notes, (std::vector<std::string>{"initial will appear"}));
  EXPECT_EQ(calls("StartPreviewDeviceWithID").size(), 1u);
  flow->switchWithContentType(kCreating);
  flow->switchWithContentType(kInitial);
  // In screen order: going on, the initial screen leaves first; coming back, it enters first.
  EXPECT_EQ(*notes, (std::vector<std::string>{"initial will appear", "initial will disappear", "creating will appear",
                                              "initial will appear", "creating will disappear"}));
  // Leaving the window takes the screen on show with it.
  hide(flow);
  EXPECT_EQ(notes->back(), "initial will disappear");
  // One stop for each time the initial screen left: first for the creating screen, then with the
  // window.
  EXPECT_TRUE(calls("StopPreviewDevice").size() == 2u);
}

// The file panel: one image file, as a sheet, in the container's look; only a
// readable image moves on, and a refused one leaves the screen as it was.
TEST_F(ContainerTest, TheFilePanelMovesOnOnlyWithAReadableImage) {
  open();
  // Named like a picture, but a FIFO: refused, never waited on.
  velt_testing::FifoFile fifo(file("photo.png"));
  // Without a real FIFO this case would shrink to another missing file and prove nothing about
  // waiting.
  ASSERT_TRUE(fifo.made());
  struct Case {
    const char* what;
    std::string path;
    bool shown;
  } cases[] = {
      {"missing", file("gone.png"), false},
      {"damaged", damaged("damaged.png"), false},
      {"text", bytes("notes.png", "not an image at all"), false},
      {"over the ceiling", declaring("huge.png", 60000, 60000), false},
      {"fifo", fifo.string(), false},
      {"png", png("face.png", 800, 600), true},
      {"jpeg", jpeg("face.jpg", 300, 500), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted image leaves the flow on the selected screen, so each case first returns to the
    // initial one, where choose() finds its button. After a refused file this switch changes
    // nothing.
    flow->switchWithContentType(kInitial);
    ASSERT_TRUE(choose(c.path));
    EXPECT_EQ(flow->contentType(), c.shown ? kSelected : kInitial);
    EXPECT_FALSE(NSOpenPanel::runningPanelForTesting());
  }
  EXPECT_FALSE(fifo.waitedOn());
  auto panel = flow->openPanel();
  EXPECT_FALSE(panel->allowsMultipleSelection);
  EXPECT_EQ(panel->allowedFileTypes, (std::vector<std::string>{"public.image"}));
  EXPECT_EQ(panel->sheetParentForTesting(), window);
  EXPECT_FALSE(panel->vlAppearanceName.empty());
  // Passed as loaded: its own size, no scaling.
  auto chosen = flow->selectedImageController()->selectedImage();
  ASSERT_TRUE(chosen && chosen->bitmap());
  // The JPEG was the last case accepted, so its 300 by 500 is what remains, not the PNG's 800 by
  // 600.
  EXPECT_EQ(chosen->size(), (NSSize{300, 500}));

  // From the image-selected screen, Cancel and a refused file keep the image.
  for (bool cancel : {true, false}) {
    flow->selectedImageController()->selectNewImageButton()->performClick();
    auto running = NSOpenPanel::runningPanelForTesting();
    ASSERT_TRUE(running);
    ASSERT_TRUE(cancel ? running->pressCancelForTesting() : running->chooseFilesForTesting({damaged("again.png")}));
    EXPECT_EQ(flow->contentType(), kSelected);
    EXPECT_EQ(flow->selectedImageController()->selectedImage(), chosen);
  }
  EXPECT_TRUE(flow->initialController()->errorTipView()->isHidden());
  // Nothing names the user's files.
  for (const auto& line : VLLogSink::shared().capturedLines()) {
    EXPECT_EQ(line.find(home.string()), std::string::npos) << line;
    // The search text "face." matches both face.png and face.jpg, the two files that were
    // accepted.
    EXPECT_EQ(line.find("face."), std::string::npos) << line;
  }
}

TEST_F(ContainerTest, APanelThatEndsAfterTheContainerIsGoneDoesNothing) {
  open();
  flow->initialController()->selectImageButton()->performClick();
  auto panel = NSOpenPanel::runningPanelForTesting();
  ASSERT_TRUE(panel);
  // The container leaves the window first and then loses the fixture's pointer, so it is gone when
  // the panel ends. The file picked is a readable image, which would move a living container on to
  // the next screen.
  hide(flow);
  flow.reset();
  EXPECT_TRUE(panel->chooseFilesForTesting({png("late.png", 20, 20)}));
}

// What the host answers to the creation, and where the flow ends.
TEST_F(ContainerTest, TheHostsAnswerToTheCreationEndsInTheEditorOrBackOnTheFirstScreen) {
  // The host function runs after the picture is taken and before Use picture is clicked, so it
  // affects the creation and not the capture.
  struct Case {
    const char* what;
    std::function<void()> host;
    std::string error;   // empty: no error
    std::string edited;  // the avatar the manager got, if any
    // False just for the missing video interface, where the flow fails before it announces the
    // creating screen. In the other failures the announcement is made first and the flow then goes
    // back.
    bool creatingShown = true;
  } cases[] = {
      {"no video interface", [] { egret_controls::setInterfacePresent("IBskVideoAPI", false); }, kGeneralPictureError,
       "", false},
      {"false",
       [] {
         egret_controls::setCreateByImageAnswer({false, 0, std::nullopt});
       },
       kGeneralPictureError, ""},
      {"face not visible",
       [] {
         egret_controls::setCreateByImageAnswer({true, 1, std::nullopt});
       },
       "LN_Setting_PG_Avatar_Error_Face_Need_Visible_428912", ""},
      {"not looking",
       [] {
         egret_controls::setCreateByImageAnswer({true, 2, std::nullopt});
       },
       "LN_Setting_PG_Avatar_Error_Need_Looking_Camera_428912", ""},
      {"not neutral",
       [] {
         egret_controls::setCreateByImageAnswer({true, 3, std::nullopt});
       },
       "LN_Setting_PG_Avatar_Error_Need_Neutral_Expression_428912", ""},
      {"another status",
       [] {
         // A status without a text of its own falls back to the general error.
         egret_controls::setCreateByImageAnswer({true, 9, std::nullopt});
       },
       kGeneralPictureError, ""},
      {"no id",
       [] {
         // An empty list, unlike the nullopt above, together with a success status: success
         // without an id still counts as a failure.
         egret_controls::setCreateByImageAnswer({true, 0, std::vector<AvatarId>{}});
       },
       kGeneralPictureError, ""},
      {"invalid id",
       [] {
         egret_controls::setCreateByImageAnswer({true, 0, std::vector<AvatarId>{{0, 3}}});
       },
       kGeneralPictureError, ""},
      {"no data interface",
       [] {
         // The id itself is fine here, so the failure comes from the step after creation, which
         // needs the data interface.
         egret_controls::setCreateByImageAnswer({true, 0, std::vector<AvatarId>{{1, 5}}});
         egret_controls::setInterfacePresent("IBskCustomAvatarDataAPI", false);
       },
       kGeneralPictureError, ""},
      {"no such avatar",
       [] {
         // This id is well formed but was never put in the avatar list.
         egret_controls::setCreateByImageAnswer({true, 0, std::vector<AvatarId>{{1, 99}}});
       },
       kGeneralPictureError, ""},
      {"download refused", [] { egret_controls::setAnswer("DownloadCustom3DAvatar", 0); }, kGeneralPictureError, ""},
      {"ready at once",
       [] {
         // Two ids come back and the first one is edited, hence "2/7". It has to be listed, or the
         // case would end like the one above for an unknown avatar; with its data ready, no
         // notification is needed.
         egret_controls::setCreateByImageAnswer({true, 0, std::vector<AvatarId>{{2, 7}, {2, 8}}});
         listAvatar({2, 7});
         egret_controls::setCustomAvatarDataReady({2, 7});
       },
       "", "2/7"},
      {"downloading", [] {}, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case set, so the meeting and the camera are set up again before a
    // new container is made. The download check after the loop relies on this too, as it expects
    // the last case's call alone.
    egret_controls::reset();
    egret_controls::setMeetingPresent(true);
    setCamera(kCameraID, "FaceTime HD");
    flow = std::make_shared<VLPhotoGeneratedAvatarController>();
    manager->edited.clear();
    flow->setDelegate(manager);
    open();
    // Cleared after opening, so that the count below covers speech from the capture and the
    // creation.
    VLSpeecher::resetForTesting();
    flow->initialController()->takePictureButton()->performClick();
    ASSERT_EQ(flow->contentType(), kPhotoed);
    c.host();
    flow->photoedController()->usePictureButton()->performClick();
    EXPECT_EQ(errorShown(), c.error);
    EXPECT_EQ(flow->contentType(), c.error.empty() ? kCreating : kInitial);
    EXPECT_EQ(manager->edited, c.edited.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.edited});
    auto spoken = VLSpeecher::spokenStringsForTesting();
    EXPECT_EQ(std::count(spoken.begin(), spoken.end(), "LN_Setting_PG_Avatar_Creating_Avatar_428912"),
              c.creatingShown ? 1 : 0);
    // The picture came from the camera, which is also why the errors above are the ones without
    // "Image".
    EXPECT_FALSE(flow->isUseSeletedImage());
    hide(flow);
  }
  // The last one waits for the new avatar's data.
  EXPECT_EQ(calls("DownloadCustom3DAvatar"), (std::vector<std::string>{"DownloadCustom3DAvatar 1 1 0"}));
  EXPECT_EQ(flow->createdAvatarId().type, 1);
  EXPECT_EQ(flow->createdAvatarId().index, 1);
}

TEST_F(ContainerTest, TheHostGetsTheReviewedPictureInMemoryAndARefusalOfAChosenImageSaysImage) {
  open();
  egret_controls::setVideoSetting("MirrorMyVideo", 1);
  egret_controls::setCreateByImageAnswer({true, 1, std::nullopt});
  takeAndUse();
  auto received = egret_controls::pictureCreatedFrom();
  ASSERT_TRUE(received);
  EXPECT_EQ(received->width, 496u);
  EXPECT_EQ(received->height, 279u);
  // The picture is 496 wide, so x = 100 lies in the left half, and row 139 is the middle one of
  // 279. Finding the pattern's right-hand colour there shows that mirroring reached the pixels
  // sent to the host.
  EXPECT_EQ(received->pixelAt(100, 139), egret_controls::kCapturePatternRight);  // mirrored
  EXPECT_EQ(received->pixelAt(0, 0) & 0xFF, 0u);                                 // rounded
  EXPECT_EQ(calls("CreateCustom3DAvatarByImage"), (std::vector<std::string>{"CreateCustom3DAvatarByImage 496 279"}));

  // The refusal has brought the flow back to the initial screen, so choose() can click its button.
  // The answer set earlier, status 1, still holds, and the same status now gives the text for a
  // chosen image.
  ASSERT_TRUE(choose(png("me.png", 640, 480)));
  flow->selectedImageController()->useImageButton()->performClick();
  EXPECT_TRUE(flow->isUseSeletedImage());
  EXPECT_EQ(errorShown(), "LN_Setting_PG_Avatar_Error_Image_Face_Need_Visible_428912");
  received = egret_controls::pictureCreatedFrom();
  ASSERT_TRUE(received);
  EXPECT_EQ(received->width, 640u);
  EXPECT_EQ(received->height, 480u);
  // Use image without an image asks nothing of the host.
  egret_controls::clearCalls();
  // The failure is still shown to the user, and its text follows the chosen-image wording.
  flow->useImage(nullptr);
  EXPECT_TRUE(calls("CreateCustom3DAvatarByImage").empty());
  EXPECT_EQ(errorShown(), "LN_Setting_PG_Avatar_Error_Image_Create_428912");
}

TEST_F(ContainerTest, TheDataNotificationFinishesOnlyTheCreatedAvatarWhileItIsBeingBuilt) {
  open();
  takeAndUse();
  ASSERT_EQ(flow->contentType(), kCreating);
  AvatarId made = flow->createdAvatarId();
  ASSERT_EQ(made.type, 1);
  // The first three each spoil one part of a valid message: the index, the kind of the type value,
  // or the missing result. The last is fully valid, but the host does not yet have the data ready,
  // so the message alone must not finish the flow.
  struct Case {
    const char* what;
    nlohmann::json info;
  } ignored[] = {
      {"another avatar", {{"result", 1}, {"type", made.type}, {"index", made.index + 1}}},
      {"not numbers", {{"result", 1}, {"type", "1"}, {"index", made.index}}},
      {"no result", {{"type", made.type}, {"index", made.index}}},
      {"ready not yet", {{"result", 1}, {"type", made.type}, {"index", made.index}}},
  };
  for (const auto& c : ignored) {
    SCOPED_TRACE(c.what);
    notify(c.info);
    EXPECT_EQ(flow->contentType(), kCreating);
    EXPECT_TRUE(manager->edited.empty());
  }
  // The host posts from a thread of its own: handled on the main thread.
  egret_controls::setCustomAvatarDataReady(made);
  std::thread host([made] { notify({{"result", 1}, {"type", made.type}, {"index", made.index}}); });
  host.join();
  // After join() the post has certainly been made, so an empty list shows that the work was handed
  // over and not done on the host's thread. Running the loop then delivers it.
  EXPECT_TRUE(manager->edited.empty());
  env.runUntilIdle();
  EXPECT_EQ(manager->edited, (std::vector<std::string>{"1/1"}));
  EXPECT_EQ(flow->contentType(), kCreating);
}

TEST_F(ContainerTest, AFailedDownloadGoesBackWithTheGeneralErrorAndOtherScreensIgnoreIt) {
  open();
  takeAndUse();
  AvatarId made = flow->createdAvatarId();
  // The final 0 reports failure, and the container reacts once the loop has run.
  egret_controls::finishCustomAvatarDownload(made.type, made.index, 0);
  env.runUntilIdle();
  EXPECT_EQ(flow->contentType(), kInitial);
  EXPECT_EQ(errorShown(), kGeneralPictureError);

  // On another screen, or while not shown, the news passes by.
  notify({{"result", 0}, {"type", made.type}, {"index", made.index}});
  EXPECT_EQ(errorShown(), kGeneralPictureError);
  // Now the screen is the right one and the avatar is ready, so the one thing holding the edit
  // back is that the container is not shown.
  flow->switchWithContentType(kCreating);
  hide(flow);
  egret_controls::setCustomAvatarDataReady(made);
  notify({{"result", 1}, {"type", made.type}, {"index", made.index}});
  EXPECT_TRUE(manager->edited.empty());
}

TEST_F(ContainerTest, BuildMyselfAsksForANewAvatarAndNoDelegateMeansNothing) {
  open();
  flow->initialController()->buildAvatarButton()->performClick();
  flow->editAvatarForTesting({3, 4});
  // Building by hand passes the id -1/-1 to ask for a new avatar, while an existing id goes
  // through unchanged.
  EXPECT_EQ(manager->edited, (std::vector<std::string>{"-1/-1", "3/4"}));
  EXPECT_EQ(flow->contentType(), kInitial);
  manager.reset();
  // With the manager released there is nobody to tell, and the click must simply return.
  flow->initialController()->buildAvatarButton()->performClick();
}

TEST_F(ContainerTest, RetakeGoesBackAndACameraEventClosesTheWindow) {
  open();
  flow->initialController()->takePictureButton()->performClick();
  ASSERT_EQ(flow->contentType(), kPhotoed);
  EXPECT_EQ(flow->photoedController()->picture()->size(), (NSSize{496, 279}));
  flow->photoedController()->retakePictureButton()->performClick();
  EXPECT_EQ(flow->contentType(), kInitial);
  // One start for opening and one for coming back from the retake, as the preview has to run again
  // for a new picture.
  EXPECT_EQ(calls("StartPreviewDeviceWithID").size(), 2u);
  VLDeviceStatusHelper::shared()->onDeviceStatusChanged(3, 0, 0);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
