// The effects manager's hooks: its window, pages, answers and backgrounds.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "IVeltHostEffectsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Common/IVLSTVirtualEffectsMgr.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgr.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsMgrCore.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

template <class T = void>
using Result = velt_testing::Result<T>;

// Shared by with, act and deleteBackground, so that a missing manager reads the same from each
// hook.
constexpr const char* kNoManager = "no effects manager";

// Copies the page's state into plain values, so an answer stays as it was read when the page
// changes later.
VeltHostEffectsPage pageOf(VLVirtualEffectsPage& page) {
  VeltHostEffectsPage out;
  // One flag per section in the page's own order: index 2 here is the third section of sections().
  for (const auto& s : page.sections()) out.sectionsEnabled.push_back(s->enable());
  out.scene = page.scene();
  out.onScreen = page.isOnScreen();
  out.tab = page.selectedTab();
  out.strip = page.selectedTabTag();
  out.reloads = page.reloadCount();
  out.previewUpdates = page.previewUpdateCount();
  return out;
}

// The map's key is not used; each entry's scene comes from the page itself, in pageOf.
std::vector<VeltHostEffectsPage> pagesOf(VLVirtualEffectsMgrCore& m) {
  std::vector<VeltHostEffectsPage> out;
  for (const auto& [scene, page] : m.pages()) out.push_back(pageOf(*page));
  return out;
}

// Empty only when the manager has no window. A window that exists but is hidden still gets a full
// answer, with false as its visibility.
std::optional<VeltHostEffectsWindow> windowOf(VLVirtualEffectsMgrCore& m) {
  auto window = m.virtualEffectsWindow();
  if (!window) return std::nullopt;
  auto f = window->frame();
  auto page = window->virtualEffectsViewController();
  // The fields are filled by position, so this order has to follow the declaration of
  // VeltHostEffectsWindow. The frame goes in as x, y, width, height, and a window without a page
  // controller leaves the last field empty.
  return VeltHostEffectsWindow{window->isVisible(),
                               {f.origin.x, f.origin.y, f.size.width, f.size.height},
                               window->titleLabel()->stringValue(),
                               window->closeButton()->accessibilityLabel(),
                               window->level(),
                               window->collectionBehavior(),
                               page ? std::optional(pageOf(*page)) : std::nullopt};
}

// Gathers the answers by name in three steps: the yes/no queries of the common base, those of
// whichever derived protocol the manager also implements, and last the numbers and the replacement
// colour.
std::map<std::string, VeltHostEffectsAnswer> answersOf(VLVirtualEffectsMgrCore& m) {
  using Query = bool (IVLVirtualEffectsMgrBase::*)();
  // Each row pairs the printed name with a member pointer, and a call through it dispatches
  // virtually just as a direct call does. Only functions of exactly this type fit: returning bool,
  // without parameters and not const. A new query of that kind needs one more row and nothing
  // else.
  const std::pair<const char*, Query> queries[] = {
      {"isVideoVBEnable", &IVLVirtualEffectsMgrBase::isVideoVBEnable},
      {"isVideoVirtualBkgndLocked", &IVLVirtualEffectsMgrBase::isVideoVirtualBkgndLocked},
      {"isForceEnableVideoVirtualBkgnd", &IVLVirtualEffectsMgrBase::isForceEnableVideoVirtualBkgnd},
      {"isDynamicVideoVirtualBkgndEnabled", &IVLVirtualEffectsMgrBase::isDynamicVideoVirtualBkgndEnabled},
      {"isGenerativeAIVBEnabled", &IVLVirtualEffectsMgrBase::isGenerativeAIVBEnabled},
      {"is3DAvatarEnabled", &IVLVirtualEffectsMgrBase::is3DAvatarEnabled},
      {"isAnimal3DAvatarEnabled", &IVLVirtualEffectsMgrBase::isAnimal3DAvatarEnabled},
      {"isCustom3DAvatarEnabled", &IVLVirtualEffectsMgrBase::isCustom3DAvatarEnabled},
      {"isFaceMakeupEnabled", &IVLVirtualEffectsMgrBase::isFaceMakeupEnabled},
      {"isStudioEffectsEnabled", &IVLVirtualEffectsMgrBase::isStudioEffectsEnabled},
      {"isCartoonAvatarReachedLimit", &IVLVirtualEffectsMgrBase::isCartoonAvatarReachedLimit},
      {"canSupport3DAvatarEffect", &IVLVirtualEffectsMgrBase::canSupport3DAvatarEffect},
      {"canSupportFaceMakeup", &IVLVirtualEffectsMgrBase::canSupportFaceMakeup},
      {"isDeviceSupportAttentionLight", &IVLVirtualEffectsMgrBase::isDeviceSupportAttentionLight},
      {"isSupportGreenVirtualBackgroundVideo", &IVLVirtualEffectsMgrBase::isSupportGreenVirtualBackgroundVideo},
      {"isSupportSmartVirtualBackgroundVideo", &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackgroundVideo},
      {"isSupportSmartVirtualBackground", &IVLVirtualEffectsMgrBase::isSupportSmartVirtualBackground},
      {"isSupportBlurVirtualBackground", &IVLVirtualEffectsMgrBase::isSupportBlurVirtualBackground},
      {"shouldShowPoseCorrectionSetting", &IVLVirtualEffectsMgrBase::shouldShowPoseCorrectionSetting},
      {"isPoseCorrectionEnabled", &IVLVirtualEffectsMgrBase::isPoseCorrectionEnabled},
      {"isAttentionLightEnabled", &IVLVirtualEffectsMgrBase::isAttentionLightEnabled},
      {"is3DAvatarOpened", &IVLVirtualEffectsMgrBase::is3DAvatarOpened},
      {"isLipsyncOpened", &IVLVirtualEffectsMgrBase::isLipsyncOpened},
      {"avatarSettingIsUsePhotorealisticAvatar", &IVLVirtualEffectsMgrBase::avatarSettingIsUsePhotorealisticAvatar},
      {"isImmersiveDisableVB", &IVLVirtualEffectsMgrBase::isImmersiveDisableVB},
      {"isVBSettingEffective", &IVLVirtualEffectsMgrBase::isVBSettingEffective},
      {"vbSettingIsUseBlur", &IVLVirtualEffectsMgrBase::vbSettingIsUseBlur},
      {"vbSettingIsUseSmartVB", &IVLVirtualEffectsMgrBase::vbSettingIsUseSmartVB},
  };
  std::map<std::string, VeltHostEffectsAnswer> answers;
  for (const auto& [queryName, query] : queries) answers[queryName] = (m.*query)();
  // The protocol is found by a runtime cast, as the core type does not tell which one this manager
  // has. When the cast fails its keys are left out, so a missing "isFaceMakeupLocked" means the
  // question does not apply, which is different from false.
  if (auto* meeting = dynamic_cast<IVLVirtualEffectsMgr*>(&m)) {
    answers["isFaceMakeupLocked"] = meeting->isFaceMakeupLocked();
    answers["isPhotoGenerationAvatarEnabled"] = meeting->isPhotoGenerationAvatarEnabled();
  }
  if (auto* main = dynamic_cast<IVLSTVirtualEffectsMgr*>(&m)) {
    answers["isMeetingDisableMirror"] = main->isMeetingDisableMirror();
    answers["isVideoCutout"] = main->isVideoCutout();
    answers["isVideoEnableAlphaMask"] = main->isVideoEnableAlphaMask();
    answers["isDeepfakeEffectsDisabled"] = main->isDeepfakeEffectsDisabled();
  }
  answers["humanCartoonAvatarCount"] = m.humanCartoonAvatarCount();
  answers["calculateVideoSettingHeight"] = m.calculateVideoSettingHeight();
  auto colour = m.getVBReplaceColor();
  // The key is written even without a colour, holding a default-made answer. That keeps "no
  // colour" apart from a colour whose number is 0.
  answers["getVBReplaceColor"] =
      colour ? VeltHostEffectsAnswer(static_cast<std::int64_t>(colour->light())) : VeltHostEffectsAnswer();
  return answers;
}

// Lists the items in the manager's order, selected or not, disabled ones included.
std::vector<VeltHostBackgroundTile> backgroundsOf(VLVirtualEffectsMgrCore& m) {
  // Indexed by vbItemType(), so the order of the names must match the type numbers: type 2 prints
  // "image".
  static const char* const kKinds[] = {"none", "blur", "image", "video", "add", "create"};
  std::vector<VeltHostBackgroundTile> list;
  for (const auto& item : m.vbItems()) {
    auto* tile = dynamic_cast<VLVirtualEffectsVBTile*>(item.get());
    // -1 marks an item that is not a VLVirtualEffectsVBTile. It falls outside the range test below
    // and prints "?", as a type of 6 or more does.
    auto kind = tile ? tile->vbItemType() : -1;
    // The 6 is the length of kKinds and has to grow with it, or a new name would never be printed.
    // Guid and path exist only on the tile type, so other items get empty strings there; the
    // remaining fields come from the common item.
    list.push_back({kind >= 0 && kind < 6 ? kKinds[kind] : "?", item->name(), tile ? tile->vbGuid() : std::string(),
                    tile ? tile->vbPath() : std::string(), item->isSelected(), item->showDisable(), item->canDelete(),
                    item->showDownload(), item->showDownloadError(), item->disableTip(), item->descriptionTip()});
  }
  return list;
}

class EffectsHooks final : public IVeltHostEffectsHooks {
 public:
  // Acts first and reads the window afterwards, so one call both drives the window and reports the
  // outcome.
  Result<std::optional<VeltHostEffectsWindow>> window(VeltHostEffectsWindowAction action) override {
    return with<std::optional<VeltHostEffectsWindow>>([&](VLVirtualEffectsMgrCore& m) {
      using Action = VeltHostEffectsWindowAction;
      switch (action) {
        // Changes nothing, which makes this the way to read the window's state alone.
        case Action::None:
          break;
        case Action::Show:
          m.showVirtualEffectsWindow();
          break;
        case Action::Close:
          m.closeVirtualEffectsWindow();
          break;
        case Action::Backgrounds:
          m.showVB();
          break;
        case Action::Filters:
          m.showFilters();
          break;
        case Action::Avatar:
          m.showAvatar();
          break;
        case Action::Effects:
          m.showVirtualEffects();
          break;
      }
      // Empty if the manager has no window after the action, which is an answer and not a refusal.
      return windowOf(m);
    });
  }

  Result<VeltHostEffectsState> state() override {
    return with<VeltHostEffectsState>([](VLVirtualEffectsMgrCore& m) {
      // Taken before answersOf runs its queries, so the pages are described as they were before
      // any query was made.
      auto pages = pagesOf(m);
      return VeltHostEffectsState{m.className(), std::move(pages), answersOf(m)};
    });
  }

  // Drives the manager's camera-started callback directly, with the run type and device as the
  // caller gives them.
  Result<VeltHostCameraStart> cameraStarted(std::int32_t runType, const std::string& device) override {
    return with<VeltHostCameraStart>([&](VLVirtualEffectsMgrCore& m) {
      // May be null. It is handed on as it is, and the first field of the answer tells whether
      // there was a view.
      auto view = m.fetchBindedRenderView();
      m.onMyVideoDeviceRunStarted(view, runType, device);
      // The pages are read after the callback, so their reload and preview-update counts include
      // what it caused.
      return VeltHostCameraStart{view != nullptr, pagesOf(m)};
    });
  }

  Result<std::vector<VeltHostBackgroundTile>> backgrounds() override {
    return with<std::vector<VeltHostBackgroundTile>>(backgroundsOf);
  }

  // Does without with(), which cannot refuse once it has a manager. Here an unknown name is a
  // refusal, while a plain false is the manager's own answer to the deletion.
  Result<bool> deleteBackground(const std::string& name) override {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<bool>::refused(kNoManager);
    // Takes the first item of that name; later ones with the same name are left alone. Returning
    // at once also means the loop does not go on over a list that the deletion may have changed.
    for (const auto& item : m->vbItems())
      if (item->name() == name) return m->deleteVBItemWithModel(item);
    return Result<bool>::refused("no such background");
  }

  Result<> removeBackground() override {
    return act([](VLVirtualEffectsMgrCore& m) { m.onRemoveVirtualBackground(); });
  }
  Result<> blurBackground() override {
    return act([](VLVirtualEffectsMgrCore& m) { m.onSetVirtualBackgroundBlur(); });
  }
  Result<> selectLastBackground() override {
    return act([](VLVirtualEffectsMgrCore& m) { m.selectLastVBItem(); });
  }
  Result<bool> selectBackground(const std::string& guid) override {
    return with<bool>([&](VLVirtualEffectsMgrCore& m) { return m.selectVBItemById(guid); });
  }
  // Unlike the overload without an event ID, this one gives no outcome of the selection: done says
  // only that there was a manager to ask.
  Result<> selectBackground(const std::string& guid, const std::string& eventID) override {
    return act([&](VLVirtualEffectsMgrCore& m) { m.selectVBItemById(guid, eventID); });
  }
  // The third argument is fixed to false, so callers of this hook have no say in it.
  Result<> appBackground(const std::string& path, const std::string& name, const std::string& eventID) override {
    return act([&](VLVirtualEffectsMgrCore& m) { m.setVappVBWithPath(path, name, false, eventID); });
  }
  Result<> downloadResult(const std::string& path, std::int64_t result) override {
    return act([&](VLVirtualEffectsMgrCore& m) { m.onVirtualBkgndDownloadResult(path, result); });
  }

 private:
  // T appears only in the return type, so each caller has to name it, while Read is deduced. The
  // manager is looked up on every call, and read must return something that Result<T> can be made
  // from.
  template <class T, class Read>
  static Result<T> with(Read&& read) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<T>::refused(kNoManager);
    return Result<T>(read(*m));
  }
  // The counterpart of with for steps that have nothing to answer. The step runs before act
  // returns, so lambdas may capture their caller's arguments by reference.
  static Result<> act(const std::function<void(VLVirtualEffectsMgrCore&)>& what) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<>::refused(kNoManager);
    what(*m);
    return Result<>::done();
  }
};

// Registered during static initialisation; the constant is there only to run the call.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostEffectsHooks>(std::make_unique<EffectsHooks>());

}  // namespace
