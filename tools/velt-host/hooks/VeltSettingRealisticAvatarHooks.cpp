// The realistic avatars' hooks: the facade of this process's copy read and
// asked directly, the creation flow through its test API, and the wizard's
// tip and outfit strip of this process's copy, until the wizard's steps come
// to hold them: one tip placed as a step places it over a 600 x 400 box, and
// the strip's entries ("Use Photo", then each garment through the facade)
// with a 70 x 70 tile for each, remade as the step does on every reload.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Avatar/Realistic/VLRAImageLabelView.h"
#include "IVeltHostRealisticAvatarHooks.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLConstraintMaker.h"
#include "Starling/VLSpeecher.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingRealisticAvatarCopy.h"
#include "testing/Realistic/OutfitCopies.h"
#include "testing/Realistic/RealisticAvatarFlowTestApi.h"

namespace {

using namespace velt_testing;

constexpr std::int32_t kGarmentCategory = 2;
constexpr std::int32_t kReadyState = 10;
constexpr NSRect kBox{{0, 0}, {600, 400}};
constexpr NSRect kCell{{0, 0}, {70, 70}};
constexpr double kTipInset = 16;

bool isMeeting() { return VLSettingHelper::isConfProcess(); }
// The helper is picked anew on each call, and the reference is to a shared instance that callers
// do not own.
VLRealisticAvatarBackend& backend() {
  if (isMeeting()) return *VLRealisticAvatarHelper::shared();
  return *VLSTRealisticAvatarHelper::shared();
}
// Files are shown by name alone.
std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }
// An absent path becomes an empty name, so describe() can pass optional paths without testing
// them.
std::string fileName(const std::optional<std::string>& path) { return path ? fileName(*path) : std::string(); }
RAPreviewConfig preview(const VLRAPreviewConfig& c) { return {c.fileId, fileName(c.previewImagePath)}; }

// Both setEnabled() and facade() answer with this, so a change of the switch is reported together
// with everything that may depend on it.
RAFacadeState describeFacade() {
  auto& b = backend();
  RAFacadeState s;
  s.copy = isMeeting() ? "meeting" : "main";
  s.facade = b.facadeName();
  s.enabled = b.isPhotorealisticAvatarEnabled();
  s.deviceSupport = b.canDeviceSupportPhotorealisticAvatar();
  // "downloaded" is asked first, so it wins should the backend answer yes to both questions.
  s.model = b.isVideoModelDownloaded() ? "downloaded" : b.isVideoModelDownloading() ? "downloading" : "missing";
  s.avatars = b.getAvatarsCount();
  s.limitReached = b.isRealisticAvatarReachedLimit();
  // A null avatar is skipped. Type 1 with index 3 is listed as "1:3".
  for (std::int64_t i = 0; i < s.avatars; ++i)
    if (auto avatar = b.avatarAt(i); avatar && avatar->state == kReadyState)
      s.ready.push_back(std::to_string(avatar->avatarId.type) + ":" + std::to_string(avatar->avatarId.index));
  s.garments = b.getElementsCountOfCategory(kGarmentCategory);
  s.defaultPreview = preview(b.defaultPreview());
  auto current = b.avatarSetting();
  s.currentType = current.avatarId.type;
  s.currentIndex = current.avatarId.index;
  s.currentThird = current.third;
  s.virtualCameraInUse = b.isUsingThirdPartyVirtualCamera();
  return s;
}

// The tip over its box, one per process, at the box's top left: the layout
// evaluator sizes a container from its content off a fixed corner.
struct TipPlace {
  std::shared_ptr<NSView> box;
  std::shared_ptr<VLRAImageLabelView> tip;
};
TipPlace& tipPlace() {
  static TipPlace place;
  // The tip is built on the first request and kept. What one action shows is still there for the
  // next, which lets a Show be followed by an Update or a Hide.
  if (place.tip) return place;
  place.box = std::make_shared<NSView>(kBox);
  // The cast brings both branches to one pointer type, which the conditional expression needs. The
  // rest of the code then works through the common class.
  place.tip = isMeeting()
                  ? VLRAImageLabelView::initWithFrame()
                  : std::static_pointer_cast<VLRAImageLabelView>(VLSTRealisticAvatarImageLabelView::initWithFrame());
  place.box->addSubview(place.tip);
  // The tip already sits in the box when it is tied to it. Both offsets are 16, and width and
  // height are left to its content.
  vl_makeConstraints(place.tip, [&](VLConstraintMaker& make) {
    make.left().equalTo(place.box).offset(kTipInset);
    make.top().equalTo(place.box).offset(kTipInset);
  });
  return place;
}

RATipState describeTip() {
  auto& place = tipPlace();
  // The layout runs before the frame is read, since the action just taken may have changed the
  // text and with it the tip's size.
  vl_layoutConstraints(place.box);
  auto& tip = *place.tip;
  const auto& icon = tip.imageView();
  NSRect f = tip.frame();
  RATipState s;
  s.className = isMeeting() ? "VLRAImageLabelView" : "VLSTRealisticAvatarImageLabelView";
  s.hidden = tip.isHidden();
  // The form follows the icon view's visibility and the name below follows its image. A hidden
  // view that still holds an image thus answers "text only" along with a name.
  s.form = icon->isHidden() ? "text only" : "icon";
  s.icon = icon->image() ? icon->image()->name() : "";
  s.text = tip.label()->stringValue();
  s.x = f.origin.x;
  s.y = f.origin.y;
  s.width = f.size.width;
  s.height = f.size.height;
  // The speech records are asked of VLSpeecher as a whole, not of this tip.
  for (const auto& r : VLSpeecher::delayedRequestsForTesting()) s.asked.emplace_back(r.text, r.delay);
  s.spoken = VLSpeecher::spokenStringsForTesting();
  return s;
}

template <class T = void>
using Answer = velt_testing::Result<T>;

// The strip of one copy: its entries and their tiles.
template <class Copy>
struct Strip {
  // The two lists run in parallel: tiles[i] shows models[i]. Code that changes one must change the
  // other before describe() runs.
  std::vector<std::shared_ptr<typename Copy::Model>> models;
  std::vector<std::shared_ptr<typename Copy::Tile>> tiles;

  static Strip& shared() {
    // Each copy has one strip, which lives as long as the process, so selection and download state
    // carry over from one call to the next.
    static Strip s;
    return s;
  }
  void reload() {
    using Model = typename Copy::Model;
    // "Use Photo" comes first, so garments start at entry 2 and the list is never empty after a
    // reload.
    models = {Model::usePhotoModel()};
    // A record that gives no model is skipped, so the entry numbers stay without gaps but need not
    // follow the garments' index in the facade.
    auto& facade = *Copy::Helper::shared();
    for (std::int64_t i = 0, n = facade.getElementsCountOfCategory(kGarmentCategory); i < n; ++i)
      if (auto model = Copy::fromRecord(facade.getElementByCategoryAndIndex(kGarmentCategory, i)))
        models.push_back(model);
    tiles.clear();
    for (const auto& model : models) {
      auto tile = std::make_shared<typename Copy::Tile>();
      tile->setModel(model);
      tile->view()->setFrame(kCell);
      vl_layoutConstraints(tile->view());
      tiles.push_back(tile);
    }
  }
  RAStripState describe() {
    using Model = typename Copy::Model;
    RAStripState s{Copy::kCopy, {}};
    long total = static_cast<long>(models.size());
    for (long i = 0; i < total; ++i) {
      const auto& model = *models[i];
      auto& tile = *tiles[i];
      const auto& element = model.element();
      auto name = element ? element->name() : std::nullopt;
      // The position counts from 1 and includes "Use Photo", so with three garments the first of
      // them is 2 of 4. This must come before the voiceOver text below is read from the tile.
      tile.applyAccessibilityName(name, i + 1, total, model.isSelected());
      auto& container = *tile.imageContainerView();
      // Drawing the container now brings its layer's contents up to date for the comparison with
      // the placeholder below.
      container.display();
      RAStripEntry e;
      e.name = model.outfitType() == Model::kUsePhoto ? "Use Photo" : name.value_or("");
      // This tells what the model holds, while "shown" below tells what the tile has drawn.
      e.thumbnail = model.outfitType() == Model::kUsePhoto ? "plate"
                    : model.thumbnailImage()               ? fileName(element->thumbnailPath())
                                                           : "placeholder";
      e.shown = container.layer().contents == container.placeholderImage() ? "placeholder" : "image";
      e.preview = model.isPreviewDownloaded() ? "ready" : model.isPreviewDownloading() ? "downloading" : "absent";
      e.path = fileName(model.previewImagePath());
      e.selected = tile.isVLSelected();
      e.frame = tile.backgroundView()->borderWidth();
      e.caption = !tile.usePhotoLabel()->isHidden();
      // The veil counts only when its layer is both unhidden and part of a layer tree, as one
      // detached from the tree covers nothing. The spinner below likewise has to be in a view and
      // turning.
      e.veil = !tile.previewMaskLayer()->hidden && tile.previewMaskLayer()->superlayer;
      e.spinner = static_cast<bool>(tile.previewSpinner()->superview()) && tile.previewSpinner()->isAnimating();
      e.voiceOver = tile.vlAccessibilityValue() + ", " + tile.vlAccessibilityPosition();
      s.entries.push_back(std::move(e));
    }
    return s;
  }
  Answer<RAStripState> act(VeltHostRAOutfitAction action, long entry) {
    // List always rebuilds the strip. The other actions build it only when it is still empty, so
    // an entry number keeps its meaning from the last List.
    if (action == VeltHostRAOutfitAction::List || models.empty()) reload();
    if (action == VeltHostRAOutfitAction::List) return describe();
    // Entries count from 1, so with four of them 0 and 5 are refused and no model is touched.
    if (entry < 1 || entry > static_cast<long>(models.size()))
      return Answer<RAStripState>::refused("no entry " + std::to_string(entry));
    auto& model = *models[entry - 1];
    // An action other than Download or Refresh selects. That choice is exclusive: entry 2 sets the
    // model at index 1 and clears all the others.
    if (action == VeltHostRAOutfitAction::Download)
      model.downloadPreviewIfNeeded();
    else if (action == VeltHostRAOutfitAction::Refresh)
      model.refreshPreviewStatus();
    else
      for (std::size_t i = 0; i < models.size(); ++i) models[i]->setIsSelected(static_cast<long>(i) == entry - 1);
    // Each tile is handed its model again so that it takes up the change. The tiles themselves are
    // kept, unlike in a reload.
    for (std::size_t i = 0; i < models.size(); ++i) tiles[i]->setModel(models[i]);
    return describe();
  }
};

// Each public method refuses while there is no effects manager, the flow methods through onFlow
// and the others by their own first check. A new method needs the same check before it reaches a
// helper.
class RealisticAvatarHooks final : public IVeltHostRealisticAvatarHooks {
 public:
  Answer<RAFacadeState> setEnabled(bool on) override {
    if (auto no = VeltSettingRANoManager()) return Answer<RAFacadeState>::refused(no);
    if (isMeeting())
      VLRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(on);
    else
      VLSTRealisticAvatarHelper::shared()->setPhotorealisticAvatarEnabledForTesting(on);
    return describeFacade();
  }
  Answer<RAFacadeState> facade() override {
    if (auto no = VeltSettingRANoManager()) return Answer<RAFacadeState>::refused(no);
    return describeFacade();
  }
  Answer<std::vector<RAGarment>> garments() override {
    if (auto no = VeltSettingRANoManager()) return Answer<std::vector<RAGarment>>::refused(no);
    auto& b = backend();
    std::vector<RAGarment> list;
    for (std::int64_t i = 0, count = b.getElementsCountOfCategory(kGarmentCategory); i < count; ++i) {
      // A missing garment is skipped, so the list can be shorter than the facade's garment count.
      auto garment = b.garmentAt(kGarmentCategory, i);
      if (!garment) continue;
      const auto& id = garment->elementId;
      list.push_back({garment->name, fileName(garment->thumbnailPath),
                      b.isGarmentPreviewDownloaded(&id)    ? "downloaded"
                      : b.isGarmentPreviewDownloading(&id) ? "downloading"
                                                           : "missing",
                      preview(b.getGarmentPreviewConfig(id))});
    }
    return list;
  }
  Answer<bool> modelDownload() override {
    if (auto no = VeltSettingRANoManager()) return Answer<bool>::refused(no);
    // A false value is the backend declining the download, which is a different answer from the
    // refusal above.
    return backend().downloadVideoModel();
  }

  Answer<RAFlowShown> flow(bool open) override {
    if (auto no = VeltSettingRANoManager()) return Answer<RAFlowShown>::refused(no);
    // The argument is an empty tag whose type selects the copy's test API. The lambda is compiled
    // for both tags and must return the same type for each, because VeltSettingOnRACopy deduces a
    // single return type.
    return VeltSettingOnRACopy([&](auto copy) {
      using Api = RealisticAvatarFlowTestApi<decltype(copy)>;
      // A flow already shown is described as it is, so asking to open twice does not open a second
      // one.
      if (open && !Api::shown()) Api::openAlone();
      return Api::state();
    });
  }
  Answer<> closeFlow() override {
    return onFlow([](auto copy) { return RealisticAvatarFlowTestApi<decltype(copy)>::close(); });
  }
  Answer<> flowEscape() override {
    return onFlow([](auto copy) { return RealisticAvatarFlowTestApi<decltype(copy)>::escape(); });
  }
  Answer<> report(const std::string& callback, const std::string& imageFile, const std::string& message) override {
    return onFlow(
        [&](auto copy) { return RealisticAvatarFlowTestApi<decltype(copy)>::report(callback, imageFile, message); });
  }
  Answer<> generated(std::uint32_t result, std::optional<std::pair<std::int32_t, std::int32_t>> id) override {
    // Without an id this stays empty and is passed on that way, so the test API can tell "none
    // given" from a real id.
    std::optional<VLRAAvatarId> given;
    if (id) given = VLRAAvatarId{id->first, id->second};
    return onFlow([&](auto copy) { return RealisticAvatarFlowTestApi<decltype(copy)>::generated(result, given); });
  }
  Answer<> showStepAlone(std::uint64_t step, const RAHandOver& inputs) override {
    return onFlow([&](auto copy) {
      using Api = RealisticAvatarFlowTestApi<decltype(copy)>;
      // Step 0 closes the page shown alone and succeeds, and the inputs are not looked at.
      if (step == 0) {
        Api::closeAlone();
        return Answer<>::done();
      }
      return Api::showStepAlone(step, inputs);
    });
  }
  Answer<> handToAlone(const RAHandOver& inputs) override {
    return onFlow([&](auto copy) { return RealisticAvatarFlowTestApi<decltype(copy)>::setAlone(inputs); });
  }

  Answer<RATipState> tip(VeltHostRATipAction action, const std::string& iconName,
                         const std::optional<std::string>& text) override {
    if (auto no = VeltSettingRANoManager()) return Answer<RATipState>::refused(no);
    auto& tip = *tipPlace().tip;
    auto icon = [&] { return iconName.empty() ? nullptr : resourceSvgImage(iconName); };
    // An unknown icon is refused before the switch, so a misspelt name leaves the tip as it was.
    if (!iconName.empty() && !icon()) return Answer<RATipState>::refused("no image " + iconName);
    switch (action) {
      case VeltHostRATipAction::Show:
        tip.showWithTipString(text, icon());
        break;
      case VeltHostRATipAction::Update:
        tip.updateWithImage(icon());
        break;
      case VeltHostRATipAction::Hide:
        tip.hideWithAnimation();
        break;
      // None changes nothing and only reads the tip, laid out afresh.
      case VeltHostRATipAction::None:
        break;
    }
    return describeTip();
  }

  Answer<RAStripState> outfits(VeltHostRAOutfitAction action, long entry) override {
    if (auto no = VeltSettingRANoManager()) return Answer<RAStripState>::refused(no);
    if (isMeeting()) return Strip<MeetingOutfitCopy>::shared().act(action, entry);
    return Strip<MainOutfitCopy>::shared().act(action, entry);
  }

 private:
  // This joins the manager check with the choice of copy for the actions that answer done or
  // refused without a value. The act runs only after the check has passed.
  template <class Act>
  static Answer<> onFlow(Act act) {
    if (auto no = VeltSettingRANoManager()) return Answer<>::refused(no);
    return VeltSettingOnRACopy(act);
  }
};

// The hooks are registered while static objects are set up, and the unique pointer hands the
// object over to the registry.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostRealisticAvatarHooks>(std::make_unique<RealisticAvatarHooks>());

}  // namespace
