// The realistic-avatar wizard of this process as operations of the effects
// hook. "ra" (action "open": a window of its own when no avatar window
// shows one) answers the flow found in the process's windows; "ra-click"
// (name "Close") and "ra-key" (key "escape") play the user; "ra-report"
// (callback, image: a file) plays a page's report to the flow as the page
// would send it; "ra-generated" (result, type and index, or the flow's id)
// plays the service's result as it arrives in this process; "ra-page" (step,
// and what the flow would hand the page: style, photo file or size, source,
// text; set: hand it to the page shown) shows one step's page alone in a
// window of its own, a recorder in the flow's place, or closes it (step 0).
// Each answers {"flow": ...} and, for "ra", the page alone and its reports;
// files are shown by name alone.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppKit/NSApplication.h"
#include "AppKit/NSWindow.h"
#include "AppKit/NSWindowDelegate.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Dispatch/Dispatch.h"
#include "Egret/Controls.h"
#include "Egret/RealisticAvatarControls.h"
#include "Base/VLSettingHelper.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOBitmap.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/NSImage+VLBitmapImageRep.h"
#include "Starling/NSImage+VLThumbnail.h"
#include "Starling/VLBaseView.h"
#include "VeltSettingEffectsHook.h"
#include "ps/Controls.h"
#include "ps/IPSVideoPhotorealisticAvatarConfigSink.h"

namespace {

// The window is wider than the flow, which leaves (800 - 684) / 2 = 58 on either side of it.
constexpr NSRect kWindowFrame{{0, 0}, {800, 700}};
constexpr double kFlowWidth = 684;
constexpr double kFlowHeight = 640;
constexpr std::uint16_t kEscapeKey = 53;

bool isMeeting() { return VLSettingHelper::isConfProcess(); }

// The two structs are compile-time traits with the same members: the flow class, its family of
// pages, the recorded service calls and a way to deliver a result. The templates below are written
// once against them, so a member added to one is needed in the other too.
struct MeetingCopy {
  using Flow = VLRACreationFlowController;
  using Pack = VLRealisticAvatarCopy;
  static constexpr const char* kName = "VLRACreationFlowController";
  static std::vector<std::string> calls() { return egret_controls::calls(); }
  // The result and id are captured by value, so the callback does not depend on the arguments of
  // this call still being alive when it runs.
  static void generated(std::uint32_t result, VLRAAvatarId id) {
    egret_controls::postRealisticAvatarEvent(
        [=](VLRealisticAvatarProtocol& t) { t.onGeneratePhotorealisticAvatar(result, {id.type, id.index}); });
  }
};
struct MainCopy {
  using Flow = VLSTRealisticAvatarCreationFlowController;
  using Pack = VLSTRealisticAvatarCopy;
  static constexpr const char* kName = "VLSTRealisticAvatarCreationFlowController";
  static std::vector<std::string> calls() { return ps_controls::events(); }
  // Here the result goes to the sinks registered for the video avatar interface, where the meeting
  // copy posts an event to its listeners. Both carry the same result, type and index.
  static void generated(std::uint32_t result, VLRAAvatarId id) {
    ps_controls::fireSinks<ps::IPSVideoPhotorealisticAvatarConfigSink>(
        [=](auto& s) { s.OnGeneratePhotorealisticAvatar(result, {id.type, id.index}); });
  }
};

// The flow whose view is in one of the process's windows.
template <class Flow>
std::shared_ptr<Flow> flowIn(const std::shared_ptr<NSView>& view) {
  // This ends the recursion, and it also covers a window without a content view.
  if (!view) return nullptr;
  // A view leads back to its controller only if it is a VLBaseView. The view itself is tried
  // before its subviews, depth first, and the first controller of the wanted class wins.
  if (auto base = std::dynamic_pointer_cast<VLBaseView>(view))
    if (auto flow = std::dynamic_pointer_cast<Flow>(base->controller())) return flow;
  for (const auto& sub : view->subviews())
    if (auto flow = flowIn<Flow>(sub)) return flow;
  return nullptr;
}
template <class Flow>
std::shared_ptr<Flow> findFlow() {
  // Windows that are not visible are skipped, so a flow in a closed or hidden window counts as not
  // shown, and "ra" with action "open" then makes a new one.
  for (const auto& window : NSApplication::shared().windows())
    if (window->isVisible())
      if (auto flow = flowIn<Flow>(window->contentView())) return flow;
  return nullptr;
}

// Until the avatar manager shows the flow, a window of its own does, as the
// manager will: 684 wide, centred, and on close the view leaves.
template <class Copy>
class OwnWindow : public NSObject, public NSWindowDelegate {
 public:
  void open() {
    // The window starts out titled and closable, and closing it runs windowWillClose below, which
    // takes the flow apart.
    window = NSWindow::make(kWindowFrame, NSWindowStyleMaskTitled | NSWindowStyleMaskClosable);
    // The window gets a weak reference to its delegate. What keeps this object alive is the static
    // slot in ownWindow().
    window->setDelegate(weakSelf(this));
    flow = std::make_shared<typename Copy::Flow>();
    auto root = flow->view();
    // The flow spans x 58 to 742 of the 800 wide window and takes 640 of its 700 in height.
    root->setFrame({{(kWindowFrame.size.width - kFlowWidth) / 2, 0}, {kFlowWidth, kFlowHeight}});
    window->makeKeyAndOrderFront();
    // The view is added inside viewAppear, as it is removed inside viewDisappear on close, so the
    // controller can do its work around the change in the view tree.
    flow->viewAppear([&] { window->contentView()->addSubview(root); });
  }
  void windowWillClose(const NSNotification&) override {
    // Moving the flow out empties the member first, so a second close notification finds nothing
    // and returns. The local pointer keeps the controller alive until its view has been removed.
    auto leaving = std::move(flow);
    if (!leaving) return;
    auto root = leaving->view();
    leaving->viewDisappear([&] { root->removeFromSuperview(); });
  }
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<typename Copy::Flow> flow;
};
template <class Copy>
std::shared_ptr<OwnWindow<Copy>>& ownWindow() {
  // There is one slot for each copy, because the static belongs to the template's instance.
  // Assigning a new window releases the slot's hold on the previous one.
  static std::shared_ptr<OwnWindow<Copy>> own;
  return own;
}

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// The saved photo as the service reads it: its format and pixel size.
nlohmann::json describeFile(const std::optional<std::string>& path) {
  // No path answers null, while a path whose file is gone still answers its name with "exists"
  // false. Format and size are added only when the image can be read.
  if (!path) return nullptr;
  nlohmann::json file = {{"name", fileName(*path)}, {"exists", std::filesystem::exists(*path)}};
  if (auto bitmap = ImageIOReadFile(*path)) {
    // A JPEG file begins with the byte 0xFF and a PNG with 0x89, so one byte tells the two apart.
    // The cast is needed because char may be signed, and 0xFF would then compare as -1.
    char first = 0;
    std::ifstream(*path, std::ios::binary).read(&first, 1);
    file["format"] = static_cast<unsigned char>(first) == 0xFF ? "jpeg" : "png";
    file["size"] = std::to_string(bitmap->width) + "x" + std::to_string(bitmap->height);
  }
  return file;
}

// The service requests the flow makes, as the service recorded them, paths by name.
template <class Copy>
nlohmann::json facadeCalls() {
  // These are fragments, matched anywhere in a recorded call, so one entry can cover several
  // requests with a common part in their names.
  static const std::vector<std::string> kRequests = {"PhotoAvatarCreateMode", "Upload", "Generate", "PreviewConfig",
                                                     "SetPreviewPhotorealistic"};
  nlohmann::json out = nlohmann::json::array();
  // Each call is taken by value because its paths are cut in place below, and the record itself
  // must keep its text.
  for (auto call : Copy::calls()) {
    bool ours = false;
    for (const auto& r : kRequests) ours = ours || call.find(r) != std::string::npos;
    if (!ours) continue;
    // A quoted path keeps its file name only.
    for (auto at = call.find("\"/"); at != std::string::npos; at = call.find("\"/", at + 1)) {
      // For Upload("/tmp/a.jpg") the opening quote is at 7 and the closing one at 18. The ten
      // characters between them are replaced by a.jpg, which gives Upload("a.jpg"). The search
      // then goes on after the opening quote, so a call with several paths has each of them cut.
      auto end = call.find('"', at + 1);
      // A quote that is never closed marks no complete path, so the rest of the call is left as it
      // stands.
      if (end == std::string::npos) break;
      call.replace(at + 1, end - at - 1, fileName(call.substr(at + 1, end - at - 1)));
    }
    out.push_back(call);
  }
  return out;
}

std::string pageName(const std::shared_ptr<VLBaseViewController>& page) { return page ? page->className() : ""; }

// The photo file of the flow last described, to watch it go with the flow.
std::optional<std::string>& lastPhoto() {
  // The path outlives the flow it came from. Once the flow is gone, describe() can still say
  // whether the file exists, which shows if it was removed along with the flow.
  static std::optional<std::string> path;
  return path;
}

template <class Copy>
nlohmann::json describe(const std::shared_ptr<typename Copy::Flow>& flow) {
  // Without a flow the answer is a null "flow" and the state of the remembered photo. "lastPhoto"
  // appears in this case alone.
  if (!flow) return {{"flow", nullptr}, {"lastPhoto", describeFile(lastPhoto())}};
  // The memory is overwritten only by a real path, so describing a flow that has no photo yet does
  // not erase the earlier one.
  if (flow->savedImagePath()) lastPhoto() = flow->savedImagePath();
  const auto& bar = *flow->stepProgressIndicator();
  // The state is optional, and an unset one is answered as -1 so that the field stays a number.
  auto state = bar.activeIndexState();
  const auto& id = flow->generatedAvatarId();
  return {{"flow",
           {{"class", Copy::kName},
            {"copy", isMeeting() ? "meeting" : "main"},
            {"step", flow->currentStep()},
            {"title", flow->titleLabel()->stringValue()},
            {"bar", {{"index", bar.activeIndex()}, {"state", state ? *state : -1}, {"hidden", bar.isHidden()}}},
            {"page", pageName(flow->currentStepViewController())},
            {"style", flow->avatarStyle()},
            {"photo", describeFile(flow->savedImagePath())},
            {"generated", {id.type, id.index}},
            {"failedFromStep", flow->failedFromStep()},
            {"calls", facadeCalls<Copy>()}}}};
}

template <class Copy>
std::shared_ptr<typename Copy::Flow> theFlow() {
  return findFlow<typename Copy::Flow>();
}

// The image of a file, read as the photo step reads one (ImageIO's ceilings).
std::shared_ptr<NSImage> imageOf(const nlohmann::json& request) {
  // A missing path and an unreadable file both give null here. The caller tells them apart by
  // looking at the path again.
  auto path = request.value("image", std::string());
  return path.empty() ? nullptr : vl_decodedImageWithContentsOfURL(path);
}

template <class Copy>
nlohmann::json report(typename Copy::Flow& flow, const nlohmann::json& request) {
  using Model = typename Copy::Pack::OutfitModel;
  // The image is read before any callback is looked up, so a named file that cannot be read ends
  // in an error and the flow hears nothing.
  auto image = imageOf(request);
  if (!request.value("image", std::string()).empty() && !image) return {{"error", "the image file does not read"}};
  // The fallback to the flow's own photo serves only verifyIdentityViewControllerDidContinue,
  // which turns it into a bitmap. The other callbacks that take a picture get the image exactly as
  // given, null when no file was named.
  auto photo = image ? image : flow.uploadPhoto();
  // The table maps the callback's name to a call on the flow. Building it runs nothing, and the
  // lambdas may capture locals by reference because the chosen one runs before this function
  // returns. A new page callback needs an entry here as well as an override in PageRecorder.
  std::map<std::string, std::function<void()>> reports = {
      {"chooseAvatarViewControllerDidSelectRealistic", [&] { flow.chooseAvatarViewControllerDidSelectRealistic(); }},
      {"chooseAvatarViewControllerDidSelectStylized", [&] { flow.chooseAvatarViewControllerDidSelectStylized(); }},
      {"chooseAvatarViewControllerDidSelectCartoon", [&] { flow.chooseAvatarViewControllerDidSelectCartoon(); }},
      {"uploadPhotoViewControllerDidTakePhoto", [&] { flow.uploadPhotoViewControllerDidTakePhoto(image); }},
      {"uploadPhotoViewControllerDidUploadPhoto", [&] { flow.uploadPhotoViewControllerDidUploadPhoto(image); }},
      {"uploadPhotoViewControllerDidVerifyPhotoFailed",
       [&] { flow.uploadPhotoViewControllerDidVerifyPhotoFailed(image, request.value("message", std::string())); }},
      {"photoErrorViewControllerDidTryAgain", [&] { flow.photoErrorViewControllerDidTryAgain(); }},
      {"photoPreviewViewControllerDidBack", [&] { flow.photoPreviewViewControllerDidBack(); }},
      {"photoPreviewViewControllerDidContinue", [&] { flow.photoPreviewViewControllerDidContinue(image); }},
      {"verifyIdentityViewControllerDidBack", [&] { flow.verifyIdentityViewControllerDidBack(); }},
      {"verifyIdentityViewControllerDidVerificationComplete",
       [&] { flow.verifyIdentityViewControllerDidVerificationComplete(); }},
      {"verifyIdentityViewControllerDidContinue",
       [&] { flow.verifyIdentityViewControllerDidContinue(photo ? vlBitmapImageRep(*photo) : nullptr); }},
      {"chooseOutfitViewControllerDidConfirmWithOutfitModel",
       [&] { flow.chooseOutfitViewControllerDidConfirmWithOutfitModel(Model::usePhotoModel()); }},
      {"chooseOutfitViewControllerDidBack", [&] { flow.chooseOutfitViewControllerDidBack(); }},
      {"readyViewControllerDidSave", [&] { flow.readyViewControllerDidSave(); }},
      {"creationFailedViewControllerDidTryAgain", [&] { flow.creationFailedViewControllerDidTryAgain(); }},
  };
  // A request without a callback looks up the empty name, finds nothing and gets the error below.
  auto it = reports.find(request.value("callback", std::string()));
  if (it == reports.end()) return {{"error", "no page reports " + request.value("callback", std::string())}};
  it->second();
  // Success is a null JSON value. It has no "error" key, so flowOp goes on to its ordinary empty
  // answer.
  return {};
}

// One step's page alone in a window of its own, a recorder in the flow's
// place, handed what the flow would hand it.
constexpr NSRect kAloneWindow{{100, 100}, {684, 700}};
// The page starts at 540 high in a 700 high window. The constraints set in pageAlone fix its top
// and sides but not its height.
constexpr NSSize kAlonePage{684, 540};
constexpr NSSize kVerifyPhoto{64, 48};
constexpr std::uint8_t kVerifyGrey = 0x7F;

// Sizes are cut to whole numbers, so 640.5 by 480 reads "640x480". A missing image is named in
// words, so that a report without a photo can be told from one with an empty photo.
std::string sizeOf(const std::shared_ptr<NSImage>& image) {
  if (!image) return "no photo";
  return std::to_string(static_cast<long>(image->size().width)) + "x" +
         std::to_string(static_cast<long>(image->size().height));
}

template <class T>
class PageRecorder : public NSObject,
                     public T::ChooseAvatarDelegate,
                     public T::UploadPhotoDelegate,
                     public T::PhotoErrorDelegate,
                     public T::PhotoPreviewDelegate,
                     public T::VerifyIdentityDelegate,
                     public T::ChooseOutfitDelegate,
                     public T::ReadyDelegate,
                     public T::CreationFailedDelegate {
 public:
  // The lines stand in the order the page reported them. They pile up until the page is closed,
  // and each newly shown page starts with a fresh recorder.
  std::vector<std::string> reported;
  void chooseAvatarViewControllerDidSelectRealistic() override { note("DidSelectRealistic"); }
  void chooseAvatarViewControllerDidSelectStylized() override { note("DidSelectStylized"); }
  void chooseAvatarViewControllerDidSelectCartoon() override { note("DidSelectCartoon"); }
  void uploadPhotoViewControllerDidTakePhoto(std::shared_ptr<NSImage> image) override {
    note("DidTakePhoto " + sizeOf(image));
  }
  void uploadPhotoViewControllerDidUploadPhoto(std::shared_ptr<NSImage> image) override {
    note("DidUploadPhoto " + sizeOf(image));
  }
  void uploadPhotoViewControllerDidVerifyPhotoFailed(std::shared_ptr<NSImage> image, std::string message) override {
    note("DidVerifyPhotoFailed " + sizeOf(image) + " \"" + message + "\"");
  }
  // Several pages report under the same ending, such as DidTryAgain or DidBack, so these lines
  // carry the page's own word in front. Without it the reports of two pages would read alike.
  void photoErrorViewControllerDidTryAgain() override { note("photo error DidTryAgain"); }
  void photoPreviewViewControllerDidBack() override { note("preview DidBack"); }
  void photoPreviewViewControllerDidContinue(std::shared_ptr<NSImage> image) override {
    note("preview DidContinue " + sizeOf(image));
  }
  void verifyIdentityViewControllerDidBack() override { note("likeness DidBack"); }
  void verifyIdentityViewControllerDidVerificationComplete() override { note("DidVerificationComplete"); }
  // The bitmap can be null, which is noted as "nil". The size noted otherwise is the bitmap's own,
  // cut to whole numbers.
  void verifyIdentityViewControllerDidContinue(std::shared_ptr<NSBitmapImageRep> bitmap) override {
    note("likeness DidContinue " + (bitmap ? std::to_string(static_cast<long>(bitmap->size().width)) + "x" +
                                                 std::to_string(static_cast<long>(bitmap->size().height))
                                           : std::string("nil")));
  }
  // The garment's name is used only when model, element and name are all present. In each other
  // case the line reads "Use Photo".
  void chooseOutfitViewControllerDidConfirmWithOutfitModel(std::shared_ptr<typename T::OutfitModel> model) override {
    const auto& element = model ? model->element() : nullptr;
    note("DidConfirmWithOutfitModel " + (element && element->name() ? *element->name() : std::string("Use Photo")));
  }
  void chooseOutfitViewControllerDidBack() override { note("outfit DidBack"); }
  void readyViewControllerDidSave() override { note("DidSave"); }
  void creationFailedViewControllerDidTryAgain() override { note("creation failed DidTryAgain"); }

 private:
  void note(std::string line) { reported.push_back(std::move(line)); }
};

template <class Copy>
struct AlonePage {
  // The four fields are filled together in pageAlone and cleared together in closeAlone, so a null
  // page means that no page is held alone.
  std::uint64_t step = 0;
  std::shared_ptr<NSWindow> window;
  std::shared_ptr<VLBaseViewController> page;
  std::shared_ptr<PageRecorder<typename Copy::Pack>> recorder;
};
template <class Copy>
AlonePage<Copy>& alonePage() {
  static AlonePage<Copy> a;
  return a;
}

template <class Copy>
void closeAlone() {
  auto& a = alonePage<Copy>();
  // When handOver refuses its input, the page exists but its view was never added to a window. The
  // superview check keeps such a page from being told to disappear when it never appeared.
  if (a.page && a.page->view()->superview()) a.page->viewDisappear([&] { a.page->view()->removeFromSuperview(); });
  if (a.window) a.window->close();
  // Clearing the slot drops the page, the window and the recorder with its reports, so what the
  // page reported must be read before this.
  a = {};
}

template <class Page, class Recorder>
std::shared_ptr<Page> made(const std::shared_ptr<Recorder>& recorder) {
  auto page = std::make_shared<Page>();
  // Whether a page class takes this recorder as delegate is settled when the template is compiled.
  // A page without a matching setDelegate is still built, and it simply reports nothing.
  if constexpr (requires { page->setDelegate(recorder); }) page->setDelegate(recorder);
  return page;
}

// What the flow hands the page: step 6 the style and the photo (a file, or a
// plain 640 x 480 picture); 4 a taken or uploaded photo; 3 the refused photo
// and its message; 9 the failure message; 5 a grey photo.
template <class Copy>
nlohmann::json handOver(AlonePage<Copy>& a, const nlohmann::json& request) {
  using T = typename Copy::Pack;
  // A file wins over a size when both are given. With "size" [320, 240] alone, the page gets an
  // image of 320 by 240 made without a file.
  std::shared_ptr<NSImage> photo;
  if (request.contains("size"))
    photo = std::make_shared<NSImage>("photo", NSSize{request["size"][0].get<double>(), request["size"][1].get<double>()});
  if (auto file = request.value("photo", std::string()); !file.empty()) {
    photo = vl_decodedImageWithContentsOfURL(file);
    // An unreadable file is refused before any page is touched, so with "set" the page shown keeps
    // what it had.
    if (!photo) return {{"error", "no image in " + file}};
  }
  // Text that is missing or not a string leaves this empty, and the page then gets no text rather
  // than an empty one.
  std::optional<std::string> text;
  if (request.contains("text") && request["text"].is_string()) text = request["text"].get<std::string>();
  // The class of the page decides which inputs are used. Steps 1, 2, 7 and 8 match no branch, so
  // they ignore the inputs and still answer without an error.
  if (auto outfit = std::dynamic_pointer_cast<typename T::ChooseOutfit>(a.page)) {
    outfit->setUploadPhoto(photo ? photo : std::make_shared<NSImage>("photo", NSSize{640, 480}));
    outfit->setAvatarStyle(request.value("style", 0L));
  } else if (auto preview = std::dynamic_pointer_cast<typename T::PhotoPreview>(a.page)) {
    // Only the exact word "uploaded" selects the uploaded photo. A missing source or another word
    // counts as taken.
    request.value("source", std::string()) == "uploaded" ? preview->hasUploadedPhoto(photo) : preview->hasTakenPhoto(photo);
  } else if (auto error = std::dynamic_pointer_cast<typename T::PhotoError>(a.page)) {
    error->setPhoto(photo, text);
  } else if (auto failed = std::dynamic_pointer_cast<typename T::CreationFailed>(a.page)) {
    failed->showErrorWithTipString(text);
  } else if (auto verify = std::dynamic_pointer_cast<typename T::VerifyIdentity>(a.page)) {
    // This page gets a picture with real pixels instead of the requested photo. At four bytes a
    // pixel, 64 x 48 needs 12288 bytes, each set to the same grey value. The buffer's length must
    // follow the size if that is changed.
    auto grey = std::make_shared<NSImage>("photo", kVerifyPhoto);
    grey->setBitmap(std::make_shared<ImageIOBitmap>(ImageIOBitmap{
        static_cast<std::uint32_t>(kVerifyPhoto.width), static_cast<std::uint32_t>(kVerifyPhoto.height),
        std::vector<std::uint8_t>(static_cast<std::size_t>(kVerifyPhoto.width * kVerifyPhoto.height * 4), kVerifyGrey)}));
    verify->setPhoto(grey);
  }
  return nlohmann::json::object();
}

template <class Copy>
nlohmann::json pageAlone(const nlohmann::json& request) {
  using T = typename Copy::Pack;
  using Recorder = PageRecorder<T>;
  // A request without a step counts as step 0, which closes the page shown.
  auto step = request.value("step", std::uint64_t{0});
  auto& a = alonePage<Copy>();
  // Handing over to the page shown is settled before closeAlone below, so the page, its window and
  // its reports so far are kept.
  if (request.value("set", false)) {
    if (!a.page) return {{"error", "no page is shown alone (ra-page <step>)"}};
    return handOver(a, request);
  }
  // The page shown goes first whatever step is asked for. Asking for step 12 therefore closes it
  // and then answers with the error.
  closeAlone<Copy>();
  if (step == 0) return nlohmann::json::object();
  auto recorder = std::make_shared<Recorder>();
  // Only the maker that is looked up runs, so one page is built per request. The recorder is
  // captured by reference, which holds because the maker is called before this function returns.
  std::map<std::uint64_t, std::function<std::shared_ptr<VLBaseViewController>()>> make = {
      {1, [&] { return made<typename T::ChooseAvatar>(recorder); }},
      {2, [&] { return made<typename T::UploadPhoto>(recorder); }},
      {3, [&] { return made<typename T::PhotoError>(recorder); }},
      {4, [&] { return made<typename T::PhotoPreview>(recorder); }},
      {5, [&] { return made<typename T::VerifyIdentity>(recorder); }},
      {6, [&] { return made<typename T::ChooseOutfit>(recorder); }},
      {7, [&] { return made<typename T::Generating>(recorder); }},
      {8, [&] { return made<typename T::Ready>(recorder); }},
      {9, [&] { return made<typename T::CreationFailed>(recorder); }},
  };
  auto it = make.find(step);
  if (it == make.end()) return {{"error", "no step " + std::to_string(step) + " (1 to 9)"}};
  a.step = step;
  a.recorder = recorder;
  // The page must be in the slot before handOver is called, since handOver finds out from there
  // which class it has to serve.
  a.page = it->second();
  a.window = NSWindow::make(kAloneWindow,
                            NSWindowStyleMaskTitled | NSWindowStyleMaskClosable | NSWindowStyleMaskMiniaturizable);
  a.window->setTitle("step " + std::to_string(step));
  // The inputs go in before the view is shown, so the page first appears with its photo or text
  // already set.
  auto handed = handOver(a, request);
  // At this point the slot is filled but the window has not been ordered front. closeAlone clears
  // it again, so a refused request leaves no half-made page for a later "set" to find.
  if (handed.contains("error")) {
    closeAlone<Copy>();
    return handed;
  }
  auto content = a.window->contentView();
  auto view = a.page->view();
  view->setFrame({{0, 0}, kAlonePage});
  a.window->makeKeyAndOrderFront();
  // The view joins the window's content before its constraints are made, because constraints
  // between two views need a common ancestor.
  a.page->viewAppear([&] {
    content->addSubview(view);
    vl_makeConstraints(view, [&](VLConstraintMaker& make) {
      make.top().equalTo(content);
      make.left().equalTo(content);
      make.right().equalTo(content);
    });
  });
  // Laying out at once gives the page its final frame before the answer goes back.
  vl_layoutConstraints(content);
  return nlohmann::json::object();
}

// The page alone and what it reported, for "ra" to print under its printout.
template <class Copy>
nlohmann::json describeAlone() {
  auto& a = alonePage<Copy>();
  // When the user closes the window the slot keeps its objects until the next "ra-page", so
  // visibility is what decides whether the page still counts as shown.
  if (!a.page || !a.window || !a.window->isVisible()) return {{"alone", nullptr}};
  return {{"alone", {{"step", a.step}, {"class", a.page->className()}, {"reported", a.recorder->reported}}}};
}

template <class Copy>
nlohmann::json flowOp(const std::string& op, const nlohmann::json& request) {
  // A page alone needs no flow, so this comes before the search for one and works with no wizard
  // open.
  if (op == "ra-page") return pageAlone<Copy>(request);
  auto flow = theFlow<Copy>();
  if (op == "ra") {
    // "open" makes a window only when no flow is found. Repeating it describes the flow already
    // shown and does not start a second one.
    if (!flow && request.value("action", std::string()) == "open") {
      auto& own = ownWindow<Copy>();
      own = std::make_shared<OwnWindow<Copy>>();
      own->open();
      flow = own->flow;
    }
    // The two answers have no key in common, so merging them adds "alone" beside "flow" without
    // overwriting anything.
    auto answer = describe<Copy>(flow);
    answer.update(describeAlone<Copy>());
    return answer;
  }
  if (!flow) return {{"error", "no creation flow is shown (ra open, or the create tile with realistic on)"}};
  if (op == "ra-click") {
    if (request.value("name", std::string()) != "Close") return {{"error", "the flow's only control is Close"}};
    flow->closeButton()->performClick();
  } else if (op == "ra-key") {
    if (request.value("key", std::string()) != "escape") return {{"error", "the flow takes escape"}};
    // The key goes to the window and not to the flow, so it takes the way a typed escape would
    // take.
    auto window = flow->view()->window();
    if (window) window->sendKeyDown(kEscapeKey);
  } else if (op == "ra-report") {
    auto answer = report<Copy>(*flow, request);
    if (answer.contains("error")) return answer;
  } else if (op == "ra-generated") {
    // The flow's own id is the default, so the result played is for the avatar this flow holds.
    // Giving "type" and "index" plays a result for another avatar instead.
    VLRAAvatarId id = flow->generatedAvatarId();
    if (request.contains("type")) id = {request["type"].get<std::int32_t>(), request["index"].get<std::int32_t>()};
    Copy::generated(request.value("result", std::uint32_t{1}), id);
  }
  // The host asks "ra" once what was started has run.
  return nlohmann::json::object();
}

// Both versions are compiled into every process, and the choice between them is made on each call.
nlohmann::json op(const std::string& name, const nlohmann::json& request) {
  return isMeeting() ? flowOp<MeetingCopy>(name, request) : flowOp<MainCopy>(name, request);
}

bool registerOp(const char* name) {
  // The lambda keeps the bare pointer to the name, so names must outlive the registration. The
  // string literals passed below do.
  return VeltSettingRegisterEffectsOp(name, [name](VLVirtualEffectsMgrCore&, const nlohmann::json& r) {
    return op(name, r);
  });
}

// The operations are registered while static objects are set up. A registration that returns false
// stops the chain, and the names after it are not registered.
const bool kFlowOps = registerOp("ra") && registerOp("ra-click") && registerOp("ra-key") && registerOp("ra-report") &&
                      registerOp("ra-generated") && registerOp("ra-page");

}  // namespace
