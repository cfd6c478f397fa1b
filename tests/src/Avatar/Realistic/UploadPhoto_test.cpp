/*
 * Runs one set of tests against two copies of the upload-photo step, the meeting's and the main
 * application's, through a small adapter per copy that gives both the same static controls. A test
 * sets what the simulated services will answer, shows the step in a window or calls it directly,
 * presses its buttons, and then reads what reached the recording delegate and the captured log.
 * Reading the log empties it, so tests drain it just before the action they want to judge. Camera
 * events start on another thread, so that thread must finish before the main queue is run. Two
 * tests stand outside the shared suite because they cover scenes and sessions, which belong to one
 * copy each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AppKit/NSAccessibilityNotification.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSOpenPanel.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Helper/VLVideoEventProtocol.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOSource.h"
#include "Merlin/VLLogSink.h"
#include "Starling/StarlingColor.h"
#include "Starling/VLTypography.h"
#include "Starling/VLUtil.h"
#include "src/Avatar/RealisticAvatarCopies.h"
#include "support/FifoFile.h"
#include "support/HostileImages.h"

namespace {

// 10 * 1024 * 1024 bytes. The limit is inclusive: a file of exactly this size uploads and one byte
// more is refused.
constexpr std::uint64_t kLimit = 10'485'760;

// What the step told the flow, in order.
template <class Delegate>
class RecordingDelegate : public Delegate {
 public:
  // The kind is "took", "uploaded" or "failed". The message is filled for failures, and the image
  // can be null when a file was refused before it gave a picture.
  struct Report {
    std::string kind;
    std::shared_ptr<NSImage> image;
    std::string message;
  };
  // The three overrides append without copying the picture, so a test can compare the stored
  // pointer with the one it handed to the step.
  void uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) override {
    reports.push_back({"took", std::move(image), ""});
  }
  void uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) override {
    reports.push_back({"uploaded", std::move(image), ""});
  }
  void uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image, std::string errorString) override {
    reports.push_back({"failed", std::move(image), std::move(errorString)});
  }
  std::vector<Report> reports;
};

// The static functions match those of MainPhotoCopy in name and parameters, because the typed
// tests call them through TypeParam. A control added to one copy and used in a shared test is
// needed in the other too.
struct MeetingPhotoCopy : MeetingRACopy {
  using Step = VLRAUploadPhotoViewController;
  using Delegate = VLRAUploadPhotoViewControllerDelegate;
  using Panel = VLRAAppearanceSettingsWindowController;
  // Tests find the step's log lines by this text after "-[", so it has to stay equal to the class
  // name the step logs.
  static constexpr const char* kStepName = "VLRAUploadPhotoViewController";
  struct Camera {
    std::string id, name;
    bool inUse;
  };
  // The meeting hands out null entries too.
  static void setCameraList(const std::vector<Camera>& cameras) {
    // The list starts with one null record, so even an empty camera vector leaves an entry behind.
    // A test that needs a list of no entries calls setCameraRecords itself.
    std::vector<std::optional<BskDeviceInfo>> records{std::nullopt};
    for (const auto& c : cameras)
      records.push_back(BskDeviceInfo{Bsk::CStringT<char>(c.id), Bsk::CStringT<char>(c.name), c.inUse ? 1 : 0});
    egret_controls::setCameraRecords(records);
  }
  static void setVirtualCamera(const std::string& id, bool on) { egret_controls::setVirtualCamera(id, on); }
  // The meeting's camera changed, told on a thread of the meeting's own.
  static void cameraEvent(TaskEnvironment& env, const std::string& id) {
    // The selection changes before the event is posted, so a handler that looks up the current
    // camera finds the new one.
    egret_controls::setSelectedDevice("camera", id);
    std::thread host([] {
      VLRouterCenter::shared().posterForProtocol<VLVideoEventProtocol>().post(
          [](VLVideoEventProtocol& t) { t.onCameraStatusChanged(26); });
    });
    // Joining first guarantees the event has been posted before the main queue is run. Otherwise
    // the queue could go idle too early and the test would see the old state.
    host.join();
    env.runUntilIdle();
  }
  static void removeVideoService() { egret_controls::setInterfacePresent("IBskVideoAPI", false); }
};

struct MainPhotoCopy : MainRACopy {
  using Step = VLSTRealisticAvatarUploadPhotoViewController;
  using Delegate = VLSTRealisticAvatarUploadPhotoViewControllerDelegate;
  using Panel = VLSTRealisticAvatarAppearanceSettingsWindowController;
  static constexpr const char* kStepName = "VLSTRealisticAvatarUploadPhotoViewController";
  using Camera = MeetingPhotoCopy::Camera;
  static void setCameraList(const std::vector<Camera>& cameras) {
    std::vector<ps::PSVideoDevice> list;
    for (const auto& c : cameras) list.push_back({Bsk::CStringT<char>(c.id), Bsk::CStringT<char>(c.name), {}});
    ps_controls::setCameras(list);
    // The device records built above carry no in-use flag, so the camera in use is expressed as a
    // change of the default camera. It comes after setCameras so that the id is already in the
    // list.
    for (const auto& c : cameras)
      if (c.inUse) ps_controls::changeDefaultCamera(c.id);
    // This waits for the service thread alone. Work that thread passes on to the main queue runs
    // when a caller runs the task environment.
    ps_controls::drainServiceThread();
  }
  static void setVirtualCamera(const std::string& id, bool on) { ps_controls::setVirtualCamera(id, on); }
  // The service's default camera changed for scene 1, on its thread.
  static void cameraEvent(TaskEnvironment& env, const std::string& id) {
    ps_controls::changeDefaultCamera(id);
    // The order matters: the service thread has to deliver the change before the main queue is
    // run, or there may be nothing queued yet.
    ps_controls::drainServiceThread();
    env.runUntilIdle();
  }
  static void removeVideoService() {
    for (const char* name : {"IPSVideoAgent", "IPSRenderMgr", "IPSVideoDeviceController"}) remove(name);
  }
};

using PhotoCopies = ::testing::Types<MainPhotoCopy, MeetingPhotoCopy>;

// The step, delegate and window are built with the fixture, before SetUp runs, and the step stays
// out of the window until show(). Typed tests reach these members through this-> because the base
// class depends on the template parameter.
template <class Copy>
class UploadPhotoTest : public RealisticAvatarCopyTest<Copy> {
 protected:
  using Step = typename Copy::Step;
  using Recorder = RecordingDelegate<typename Copy::Delegate>;
  std::shared_ptr<Step> step = std::make_shared<Step>();
  // The fixture keeps its own reference, so the recorder lives through the test whatever kind of
  // reference the step holds.
  std::shared_ptr<Recorder> delegate = std::make_shared<Recorder>();
  std::shared_ptr<NSWindow> window = NSWindow::make({{100, 100}, {684, 600}}, NSWindowStyleMaskTitled);
  std::filesystem::path folder;

  void SetUp() override {
    RealisticAvatarCopyTest<Copy>::SetUp();
    step->setDelegate(delegate);
    folder = this->env.tempDirectory() / "photos";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    // The mouse location is set on the class and not on a test object, so it is put back here to
    // keep it from reaching the next test.
    NSEvent::setMouseLocationForTesting({});
    RealisticAvatarCopyTest<Copy>::TearDown();
  }
  void show() {
    // The view is attached inside the callback, so the step takes part in the moment its view
    // enters the window. hide() detaches it in the same way.
    step->viewAppear([&] { window->contentView()->addSubview(step->view()); });
    window->makeKeyAndOrderFront();
  }
  void hide() {
    step->viewDisappear([&] { step->view()->removeFromSuperview(); });
  }
  // The flags are, in order, no_face, single_face, no_face_obstruction, face_in_rect and
  // good_face_pose. The first states a problem and the others state that a rule is met, so a good
  // photo is false followed by four times true.
  static RealisticPhotoCompliance passing() {
    RealisticPhotoCompliance c;
    c.result = RealisticPhotoCompliance::Result{0, {false, true, true, true, true}};
    return c;
  }
  static ImageIOBitmap face(std::uint32_t w = 64, std::uint32_t h = 48) {
    // Four bytes per pixel, so the default 64 by 48 picture takes 12,288 bytes. The cast makes the
    // product size_t from the start, so it cannot wrap at 32 bits.
    ImageIOBitmap b{w, h, std::vector<std::uint8_t>(std::size_t{w} * h * 4, 0x80)};
    b.rgba[0] = 0x10;  // a corner that shows the picture is not mirrored
    return b;
  }
  // A padTo above the written size lengthens the file after the PNG data, which gives a valid
  // picture of an exact file size. Zero leaves the file as written.
  std::string png(const std::string& name, std::uint64_t padTo = 0) {
    auto path = (folder / name).string();
    EXPECT_TRUE(ImageIOWritePNG(face(), path));
    if (padTo) std::filesystem::resize_file(path, padTo);
    return path;
  }
  std::string jpeg(const std::string& name) {
    auto path = (folder / name).string();
    EXPECT_TRUE(ImageIOWriteJPEG(face(), path, 90));
    return path;
  }
  std::string text(const std::string& name, const std::string& contents) {
    auto path = (folder / name).string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path is returned and read.
    std::ofstream(path, std::ios::binary) << contents;
    return path;
  }
  // Taking the lines empties the whole sink, including lines of other classes that are filtered
  // out here. Calls that ignore the result serve to drop what was logged earlier.
  std::vector<std::string> stepLines() {
    std::vector<std::string> out;
    const std::string prefix = std::string("-[") + Copy::kStepName;
    for (const auto& line : VLLogSink::shared().takeCapturedLines())
      if (line.find(prefix) != std::string::npos) out.push_back(line);
    return out;
  }
  // Whether a line of the handler holds the text: "-[<copy> <selector>]:<line> ...".
  static bool loggedBy(const std::vector<std::string>& lines, const std::string& selector, const std::string& text) {
    // The selector brings its own colon, so "checkImage:" gives "-[VLRAUploadPhotoViewController
    // checkImage:]:" for the meeting. The closing bracket keeps a selector that is just a prefix
    // of another from matching.
    const std::string field = std::string("-[") + Copy::kStepName + " " + selector + "]:";
    for (const auto& l : lines)
      if (l.find(field) != std::string::npos && l.find(text) != std::string::npos) return true;
    return false;
  }
  // Expects exactly one report. It uses EXPECT because ASSERT cannot return from a function with a
  // result, and the static empty report gives the reference something to point to after a failure.
  // The reference points into reports, so it must not be used once that vector is cleared or
  // grows.
  const typename Recorder::Report& only() {
    EXPECT_EQ(delegate->reports.size(), 1u);
    static typename Recorder::Report none;
    return delegate->reports.empty() ? none : delegate->reports.front();
  }
};
TYPED_TEST_SUITE(UploadPhotoTest, PhotoCopies, CopyNames<MainPhotoCopy>);

// Searches lines from the whole log, whichever class wrote them, unlike loggedBy, which ties the
// text to one handler of the step.
bool containsLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const auto& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

// The first failing rule decides, a refused call still carries the photo,
// and a status the service leaves alone passes.
TYPED_TEST(UploadPhotoTest, FaceChecksDecideByTheFirstFailingRule) {
  struct Row {
    // An answer of 0 refuses the call whatever the flags say: the first row has good flags and
    // still fails.
    int answer;
    std::optional<std::array<bool, 5>> flags;
    const char* key;  // none: passed
    const char* line;
  };
  // Several rows break more than one rule to pin the order. With {true, true, false, false, true}
  // the face is missing, obstructed and outside the frame, and the missing face is what gets
  // reported.
  const std::vector<Row> rows = {
      {0, std::array<bool, 5>{false, true, true, true, true}, "LN_RA_Photo_Unable_Verify_Photo_1034845",
       "GeneratePhotoComplianceInfo failed"},
      {1, std::nullopt, nullptr, nullptr},
      {1, std::array<bool, 5>{false, true, true, true, true}, nullptr, nullptr},
      {1, std::array<bool, 5>{true, true, false, false, true}, "LN_RA_Photo_No_Faces_1034845", "no_face: 1"},
      {1, std::array<bool, 5>{false, false, false, true, true}, "LN_RA_Photo_Multiple_Faces_1034845", "single_face: 0"},
      {1, std::array<bool, 5>{false, true, false, false, true}, "LN_RA_Photo_Face_Blocked_1034845",
       "no_face_obstruction: 0"},
      {1, std::array<bool, 5>{false, true, true, false, false}, "LN_RA_Photo_Face_Outside_1034845", "face_in_rect: 0"},
      {1, std::array<bool, 5>{false, true, true, true, false}, "LN_RA_Photo_Face_Not_Visible_1034845",
       "good_face_pose: 0"},
  };
  auto photo = NSImage::initWithContentsOfURL(this->png("face.png"));
  ASSERT_TRUE(photo);
  for (const auto& row : rows) {
    RealisticPhotoCompliance c;
    c.answer = row.answer;
    // A row without flags leaves the result as default-constructed, which stands for a service
    // that answers the call but writes no status.
    if (row.flags) {
      RealisticPhotoCompliance::Result r;
      for (int i = 0; i < 5; ++i) r.flags[i] = (*row.flags)[i];
      c.result = r;
    }
    TypeParam::setCompliance(c);
    this->delegate->reports.clear();
    this->stepLines();
    bool passed = this->step->checkImage(photo);
    auto lines = this->stepLines();
    SCOPED_TRACE(row.key ? row.key : "passes");
    EXPECT_EQ(passed, row.key == nullptr);
    // checkImage reports failures itself but stays silent on a pass. The "took" or "uploaded"
    // report comes from the action that called it.
    if (!row.key) {
      EXPECT_TRUE(this->delegate->reports.empty());
      continue;
    }
    auto& report = this->only();
    EXPECT_EQ(report.kind, "failed");
    // Compares pointers: the delegate must get the very photo that was checked.
    EXPECT_EQ(report.image, photo);
    EXPECT_EQ(report.message, localizedString(row.key));
    EXPECT_TRUE(this->loggedBy(lines, "checkImage:", row.line));
  }
}

// Size before anything, then the header, then the decode; nothing that
// fails before it is decoded, and the path is never logged.
TYPED_TEST(UploadPhotoTest, UploadedFilesAreCheckedBeforeTheyAreDecoded) {
  TypeParam::setCompliance(this->passing());
  const std::string tooBig = localizedString("LN_AI_Avatar_Upload_Photo_Size_Tip_1107967");
  const std::string invalid = localizedString("LN_RA_Photo_Unable_Verify_Photo_1034845");
  auto truncated = this->jpeg("cut.jpg");
  // Half of the JPEG keeps its header but loses picture data, so it gets past the header check and
  // fails in the decode.
  std::filesystem::resize_file(truncated, std::filesystem::file_size(truncated) / 2);
  auto claiming = (this->folder / "huge.png").string();
  // 40,000 by 40,000 is 1.6 billion pixels, about 6.4 GB at four bytes each, so this file has to
  // be refused from its header before any pixels are produced.
  hostile_images::writePNGClaiming(claiming, 40'000, 40'000);
  // Named like a photo, but a FIFO: refused, never waited on.
  velt_testing::FifoFile fifo(this->folder / "photo.png");
  ASSERT_TRUE(fifo.made());
  struct Row {
    std::string path;
    std::string outcome;  // "uploaded", or the message
    std::string line;
    bool decodes;
  };
  // The files are written while this list is built. limit.png and over.png hold the same valid
  // picture and differ by one byte of padding, so size alone separates their outcomes.
  const std::vector<Row> rows = {
      {this->png("limit.png", kLimit), "uploaded", "", true},
      {this->png("over.png", kLimit + 1), tooBig, "The image size is larger than 10MB", false},
      {this->jpeg("face.jpeg"), "uploaded", "", true},
      {this->text("words.png", "not a picture at all"), invalid, "The image is not valid.", false},
      {truncated, invalid, "The image is not valid.", true},
      {claiming, invalid, "The image is not valid.", false},
      {(this->folder / "gone.png").string(), invalid, "The image is not valid.", false},
      {fifo.string(), invalid, "The image is not valid.", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path);
    this->delegate->reports.clear();
    this->stepLines();
    ImageIOResetDecodedPixelCountForTesting();
    // The second file is a good picture, yet one report is expected. This shows that the first
    // path alone is used and that a refused first file does not fall back to the next.
    this->step->addImages({row.path, this->png("second.png")});
    auto lines = this->stepLines();
    auto& report = this->only();
    if (row.outcome == "uploaded") {
      EXPECT_EQ(report.kind, "uploaded");
      ASSERT_TRUE(report.image);
      EXPECT_EQ(report.image->size(), (NSSize{64, 48}));
    } else {
      EXPECT_EQ(report.kind, "failed");
      // A file refused here has no picture to hand over, whereas a failed face check passes its
      // photo along.
      EXPECT_FALSE(report.image);
      EXPECT_EQ(report.message, row.outcome);
      EXPECT_TRUE(this->loggedBy(lines, "addImages:", row.line));
    }
    // Rows marked as decoding leave the count unchecked. For the others it must still be zero,
    // counted from the reset just before the call.
    if (!row.decodes) {
      EXPECT_EQ(ImageIODecodedPixelCount(), 0u);
    }
    // Looks for the folder, so a line with any full path below it fails too.
    for (const auto& line : lines) EXPECT_EQ(line.find(this->folder.string()), std::string::npos) << line;
  }
  // Opening a FIFO for reading normally blocks until a writer appears, so the step has to
  // recognise the file type without waiting for data.
  EXPECT_FALSE(fifo.waitedOn());
  this->delegate->reports.clear();
  this->step->addImages({});
  EXPECT_TRUE(this->delegate->reports.empty());
}

// The sheet on the step's window takes one JPEG or PNG; only OK reads it.
TYPED_TEST(UploadPhotoTest, UploadPhotoOpensASheetAndReadsTheChosenFile) {
  // The chosen file goes through the face check as well, so it needs a passing answer before it
  // can be reported as uploaded.
  TypeParam::setCompliance(this->passing());
  this->show();
  this->step->uploadPhotoButton()->performClick();
  auto panel = NSOpenPanel::runningPanelForTesting();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->sheetParentForTesting(), this->window);
  EXPECT_FALSE(panel->allowsMultipleSelection);
  EXPECT_EQ(panel->allowedFileTypes, (std::vector<std::string>{"jpg", "jpeg", "png"}));
  panel->pressCancelForTesting();
  EXPECT_TRUE(this->delegate->reports.empty());
  this->step->uploadPhotoButton()->performClick();
  // The panel is fetched again because the cancelled one has ended and the second click starts a
  // new run.
  NSOpenPanel::runningPanelForTesting()->chooseFilesForTesting({this->png("face.png")});
  EXPECT_EQ(this->only().kind, "uploaded");
}

TYPED_TEST(UploadPhotoTest, TakePhotoChecksTheStillOfThePreview) {
  auto view = this->step->videoPreviewController()->videoPreview();
  // Called for its effect, with the result dropped. This test works without putting the step in a
  // window.
  this->step->view();
  // No still: nothing happens.
  this->step->takePhotoButton()->performClick();
  EXPECT_TRUE(this->delegate->reports.empty());

  // The picture is tied to the preview view. Its 32 by 18 size differs from the 64 by 48 default,
  // so the size check below shows where the still came from.
  TypeParam::setWindowPicture(view.get(), this->face(32, 18));
  TypeParam::setCompliance(this->passing());
  this->step->takePhotoButton()->performClick();
  auto& took = this->only();
  EXPECT_EQ(took.kind, "took");
  ASSERT_TRUE(took.image && took.image->bitmap());
  EXPECT_EQ(took.image->size(), (NSSize{32, 18}));
  // The corner pixel differs from the rest, so a mirrored still fails here: its 0x10 would sit at
  // byte 124, the last pixel of the first row, instead of byte 0.
  EXPECT_EQ(took.image->bitmap()->rgba, this->face(32, 18).rgba);

  RealisticPhotoCompliance refused = this->passing();
  // Flag 3 is face_in_rect, which leads to the message about a face outside the frame.
  refused.result->flags[3] = false;
  TypeParam::setCompliance(refused);
  this->delegate->reports.clear();
  this->stepLines();
  this->step->takePhotoButton()->performClick();
  EXPECT_EQ(this->only().message, localizedString("LN_RA_Photo_Face_Outside_1034845"));
  EXPECT_TRUE(this->loggedBy(this->stepLines(), "onTakePhotoButtonClicked:", "Image is not compliant"));

  // The refusing compliance answer is still in place, so reaching the face check would add a
  // "failed" report. No report at all shows that a failed snapshot stops before it.
  TypeParam::answer(RARequest::Snapshot, 0);
  this->delegate->reports.clear();
  this->step->takePhotoButton()->performClick();
  EXPECT_TRUE(this->delegate->reports.empty());
}

// The menu: an unselectable header, the listed cameras (none without an id
// or a name), the one in use checked, rebuilt on the same menu each time.
TYPED_TEST(UploadPhotoTest, TheCameraMenuListsTheCamerasUnderAHeader) {
  using Camera = typename TypeParam::Camera;
  this->show();
  TypeParam::setCameraList({{kRACamera, "USB Camera", true},
                            {"", "No id", false},
                            {"cam-front", "", false},
                            {"cam-front2", "Front", false}});
  this->step->cameraDropdownButton()->performClick();
  auto menu = this->step->cameraListMenu();
  ASSERT_TRUE(menu && menu->isShowing());
  const auto& items = menu->items();
  // Four cameras go in and two are dropped, one for its empty id and one for its empty name, which
  // leaves the header and two entries. The assertion guards the indexing below.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->title(), "Select a Camera");
  EXPECT_FALSE(items[0]->canSelect());
  EXPECT_EQ(items[0]->titleColor(), StarlingColor::colorWithTokenName("textNeutral"));
  EXPECT_EQ(items[0]->titleFont()->typography, 8);
  EXPECT_EQ(items[1]->title(), "USB Camera");
  EXPECT_TRUE(items[1]->checked());
  EXPECT_EQ(items[1]->representedString(), std::optional<std::string>(kRACamera));
  EXPECT_EQ(items[2]->title(), "Front");
  EXPECT_FALSE(items[2]->checked());
  EXPECT_EQ(menu->popupPosition(), (NSPoint{0, this->step->cameraDropdownButton()->bounds().height()}));
  EXPECT_EQ(menu->anchorCorner(), 1);
  EXPECT_FALSE(menu->chooseItemForTesting("Select a Camera"));

  VLLogSink::shared().takeCapturedLines();
  // The item holds the name as its title and the id as its represented string, and the log line
  // shows both reaching the handler.
  EXPECT_TRUE(menu->chooseItemForTesting("Front"));
  EXPECT_TRUE(containsLine(VLLogSink::shared().takeCapturedLines(), "deviceId = cam-front2, deviceName = Front"));

  // A choice without a title or an id changes nothing.
  VLHMenuItem empty;
  this->step->onCamListMenuAction(empty);
  EXPECT_FALSE(containsLine(VLLogSink::shared().takeCapturedLines(), "changeCameraDeviceId"));

  this->step->cameraDropdownButton()->performClick();
  // The same menu object is expected, so a second popup counts on it instead of starting again
  // from one.
  EXPECT_EQ(this->step->cameraListMenu(), menu);
  EXPECT_EQ(menu->popupCount(), 2);

  // For the meeting this still leaves the null record, so the list is set once more with no
  // entries at all.
  TypeParam::setCameraList(std::vector<Camera>{});
  if constexpr (std::is_same_v<TypeParam, MeetingPhotoCopy>)
    egret_controls::setCameraRecords(std::vector<std::optional<BskDeviceInfo>>{});
  this->step->cameraDropdownButton()->performClick();
  // The count stays at two: with no cameras the click does not open the menu, not even with the
  // header alone.
  EXPECT_EQ(menu->popupCount(), 2);
}

// Without the video service the camera button, Take photo and (in the
// meeting) the face check do nothing and report nothing.
TYPED_TEST(UploadPhotoTest, WithoutTheVideoServiceNothingClaimsSuccess) {
  auto photo = NSImage::initWithContentsOfURL(this->png("face.png"));
  // A picture and a passing answer are ready, so the missing service is the one thing that can
  // hold the photo back.
  TypeParam::setWindowPicture(this->step->videoPreviewController()->videoPreview().get(), this->face());
  TypeParam::setCompliance(this->passing());
  TypeParam::removeVideoService();
  this->show();
  this->step->cameraDropdownButton()->performClick();
  EXPECT_FALSE(this->step->cameraListMenu());
  EXPECT_FALSE(this->step->checkImage(photo));
  this->step->takePhotoButton()->performClick();
  for (const auto& r : this->delegate->reports) EXPECT_EQ(r.kind, "failed");
  // The copies differ here. The meeting's step stays silent in both reports and log, while the
  // main one reports that the photo could not be verified.
  if constexpr (std::is_same_v<TypeParam, MeetingPhotoCopy>) {
    EXPECT_TRUE(this->delegate->reports.empty());
    EXPECT_TRUE(this->stepLines().empty());
  } else {
    ASSERT_FALSE(this->delegate->reports.empty());
    // The direct checkImage call comes before the Take photo click, so the first report carries
    // the photo passed to it.
    EXPECT_EQ(this->delegate->reports.front().image, photo);
    EXPECT_EQ(this->delegate->reports.front().message, localizedString("LN_RA_Photo_Unable_Verify_Photo_1034845"));
  }
}

TYPED_TEST(UploadPhotoTest, AVirtualCameraWarningDisablesBothPhotoButtons) {
  TypeParam::setCameraList({{kRACamera, "USB Camera", true}, {"cam-2", "Other", false}});
  // Marked before show(), because the step checks the current camera as it appears.
  TypeParam::setVirtualCamera(kRACamera, true);
  this->show();
  auto& step = *this->step;
  EXPECT_FALSE(step.errorTipView()->isHidden());
  EXPECT_TRUE(step.infoTipView()->isHidden());
  EXPECT_FALSE(step.takePhotoButton()->isEnabled());
  EXPECT_FALSE(step.uploadPhotoButton()->isEnabled());
  EXPECT_EQ(step.errorTipView()->label()->stringValue(), localizedString("LN_RA_Virtual_Camera_Not_Supported_1034845"));

  // The camera event from the service's thread runs the check again, on main.
  TypeParam::cameraEvent(this->env, "cam-2");
  EXPECT_TRUE(step.errorTipView()->isHidden());
  EXPECT_FALSE(step.infoTipView()->isHidden());
  EXPECT_TRUE(step.takePhotoButton()->isEnabled());
  EXPECT_TRUE(step.uploadPhotoButton()->isEnabled());
  EXPECT_EQ(step.infoTipView()->label()->stringValue(), localizedString("LN_Setting_AI_Avatar_Info_Tip_1107967"));

  // Hidden, the step hears no more.
  this->hide();
  // The virtual camera becomes current again. A step still listening would disable the button, so
  // its staying enabled proves the event was not acted on.
  TypeParam::cameraEvent(this->env, kRACamera);
  EXPECT_TRUE(step.takePhotoButton()->isEnabled());
}

TEST(UploadPhotoMainEvents, OnlySceneOnesCameraEventsReachTheStep) {
  TaskEnvironment env;
  app_controls::installSimulatedHost();
  MainRACopy::setUp();
  ps_controls::drainServiceThread();
  // Lets events from the set-up finish before the step exists, so that they cannot count as
  // changes made by this test.
  env.runUntilIdle();
  auto step = std::make_shared<VLSTRealisticAvatarUploadPhotoViewController>();
  auto window = NSWindow::make({{0, 0}, {684, 600}}, 0);
  step->viewAppear([&] { window->contentView()->addSubview(step->view()); });
  MainPhotoCopy::setCameraList({{kRACamera, "USB Camera", true}, {"cam-2", "Other", false}});
  ps_controls::setVirtualCamera("cam-2", true);
  // The second argument is the scene. cam-2 is marked virtual by now, so a step that took this
  // change as its own would disable Take photo.
  ps_controls::changeDefaultCamera("cam-2", 2);
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  EXPECT_TRUE(step->takePhotoButton()->isEnabled());
  // The same camera for scene 1 does disable the button, which shows the earlier silence came from
  // the scene and not from events failing to arrive.
  ps_controls::changeDefaultCamera("cam-2", 1);
  ps_controls::drainServiceThread();
  env.runUntilIdle();
  EXPECT_FALSE(step->takePhotoButton()->isEnabled());
  step->viewDisappear([&] { step->view()->removeFromSuperview(); });
}

// The settings button toggles the panel and the focus comes back to it;
// leaving the step closes an open panel and makes none.
TYPED_TEST(UploadPhotoTest, TheSettingsButtonTogglesTheAppearancePanel) {
  this->show();
  auto button = this->step->settingsButton();
  this->hide();
  // Hiding a step whose settings were not opened must not create the panel just to close it.
  EXPECT_FALSE(this->step->appearanceWCIfMade());
  this->show();
  button->performClick();
  auto panel = this->step->appearanceWCIfMade();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isShowing());
  EXPECT_EQ(panel->positionView(), button);
  EXPECT_EQ(panel->window()->parentWindow(), this->window);
  // Cleared here so that the last notification read below belongs to closing the panel and not to
  // opening it.
  NSAccessibilityResetNotificationsForTesting();
  button->performClick();
  EXPECT_FALSE(panel->isShowing());
  EXPECT_EQ(this->window->firstResponder(), button);
  const auto& posted = NSAccessibilityPostedNotificationsForTesting();
  ASSERT_FALSE(posted.empty());
  EXPECT_EQ(posted.back().notification, NSAccessibilityFocusedUIElementChangedNotification);

  button->performClick();
  // The pointer from the first opening is checked again, so the step has to reuse its panel
  // instead of making a second one.
  EXPECT_TRUE(panel->isShowing());
  this->hide();
  EXPECT_FALSE(panel->isShowing());
}

TYPED_TEST(UploadPhotoTest, ReleasingTheStepClosesItsOpenPanel) {
  this->show();
  this->step->settingsButton()->performClick();
  // This extra reference keeps the panel alive after the step is gone, so its state can still be
  // examined.
  std::shared_ptr<typename TypeParam::Panel> panel = this->step->appearanceWCIfMade();
  ASSERT_TRUE(panel && panel->isShowing());
  auto focus = this->window->firstResponder();
  // The view is taken out without viewDisappear, which leaves closing the panel to the release of
  // the step on the next line.
  this->step->view()->removeFromSuperview();
  this->step.reset();
  EXPECT_FALSE(panel->isShowing());
  EXPECT_FALSE(panel->hasEventMonitor());
  // Closing through release leaves the focus alone, unlike the settings button, which takes the
  // focus back when it closes the panel.
  EXPECT_EQ(this->window->firstResponder(), focus);
}

}  // namespace

namespace {

// The meeting's step asks the current session, its facade the default one.
using MeetingSessionsTest = UploadPhotoTest<MeetingPhotoCopy>;

// Removes the current session first and the default one second. The silent result and the reported
// refusal tell which of the two each path depends on.
TEST_F(MeetingSessionsTest, TheStepFollowsTheCurrentSessionAndTheFacadeTheDefault) {
  auto photo = NSImage::initWithContentsOfURL(png("face.png"));
  MeetingPhotoCopy::setCompliance(passing());
  MeetingPhotoCopy::setCameraList({{kRACamera, "USB Camera", true}});
  show();

  egret_controls::setInterfacePresent("VLConfSession", false);
  EXPECT_FALSE(step->checkImage(photo));
  step->cameraDropdownButton()->performClick();
  EXPECT_FALSE(step->cameraListMenu());
  EXPECT_TRUE(delegate->reports.empty());
  // Without a current session the step stops before the face check, so there is neither a report
  // nor a log line.
  EXPECT_TRUE(stepLines().empty());

  egret_controls::setInterfacePresent("VLConfSession", true);
  // The current session is back, so the step gets as far as the facade, and the facade's missing
  // default session turns into an ordinary verification failure.
  egret_controls::setInterfacePresent("VLConfSession.default", false);
  EXPECT_FALSE(step->checkImage(photo));
  auto& refused = only();
  EXPECT_EQ(refused.image, photo);
  EXPECT_EQ(refused.message, localizedString("LN_RA_Photo_Unable_Verify_Photo_1034845"));
  step->cameraDropdownButton()->performClick();
  // The camera menu needs the current session alone, so it opens although the default one is still
  // absent.
  EXPECT_TRUE(step->cameraListMenu());
}

}  // namespace
