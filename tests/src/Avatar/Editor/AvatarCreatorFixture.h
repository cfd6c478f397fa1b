/*
 * Lets one test body run against two copies of the avatar creator manager by hiding how they
 * differ. MeetingCreator and MainCreator offer the same static names over different stores, and
 * AvatarCreatorTest takes one of them as Copy. A test seeds the store through Copy, shows the
 * editor with open, then acts with chooseTab and pick, which call the manager directly. Results
 * are read from the live preview through preview and shown, or from the store through Copy's
 * avatars, current and calls.
 */
#pragma once

// What the avatar creator manager's tests share: each process's manager
// with its store's avatars, default parts, current setting and answers, a
// visible page window, and an owner that counts the end reports (and may
// drop the manager while told).

#include <memory>
#include <string>
#include <vector>

#include "Avatar/Editor/VLPhotoGeneratedAvatarController.h"
#include "Avatar/Realistic/VLRealisticAvatarCopy.h"
#include "Avatar/Realistic/VLSTRealisticAvatarCopy.h"
#include "Avatar/VLRealisticAvatarHelper.h"
#include "Avatar/VLSTRealisticAvatarHelper.h"
#include "AvatarEditorFixture.h"
#include "Plover/Controls.h"
#include "Starling/VLPlainWindow.h"

using Component = velt_data::Custom3DAvatarComponent;

// One of the user's avatars as a store lists it.
struct StoredAvatar {
  int type, index;
  std::string thumbPath;
  Component component;
  int createOnSave = 0;
};

// Typed tests reach a store only by these static names, so a helper added here needs a twin of the
// same signature in MainCreator, or shared tests that use it won't compile for both.
struct MeetingCreator : MeetingEditorCopy {
  using Mgr = VLHumanAvatarMgr;
  static constexpr const char* kMgrName = "VLHumanAvatarMgr";
  using Id = AvatarId;
  using Realistic = VLRealisticAvatarHelper;
  // Content type numbers differ between the copies: the cartoon editor is 2 here and 1 in
  // MainCreator, so shared tests must compare with these constants and not with literals.
  static constexpr unsigned long kCartoon = 2, kRealistic = 3, kPhotoGenerated = 1;
  static void setAvatars(const std::vector<StoredAvatar>& avatars) {
    std::vector<BskCustom3DAvatarItem> items;
    for (const auto& a : avatars) items.push_back({a.type, a.index, a.thumbPath, a.component, a.createOnSave});
    egret_controls::setCustomAvatars(items);
  }
  static std::vector<StoredAvatar> avatars() {
    std::vector<StoredAvatar> out;
    for (const auto& a : egret_controls::customAvatars())
      out.push_back({a.type, a.index, a.thumbPath.str(), a.component, a.createOnSave});
    return out;
  }
  static void setDefault(const Component& component) { egret_controls::setDefaultAvatarComponent(component); }
  static void supportRealistic() { egret_controls::setAnswer("CanSupportPhotorealisticAvatar", 1); }
  static void offerPhotoGenerated() { egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1); }
  // The current avatar, and the meeting's third value.
  static void setCurrent(int type, int index, int third) { egret_controls::set3DAvatarSetting({type, index, third}); }
  // Gives type, index and third value in that order; MainCreator fills the third with 0 so both
  // copies return three numbers.
  static std::vector<int> current() {
    auto s = VLVEConferenceBackend::videoApi()->Get3DAvatarSetting();
    return {s.type, s.index, s.value};
  }
  // "Create", "Update", "CreatedIndex".
  static void answer(const std::string& what, int value) {
    // "Create" becomes "CreateCustom3DAvatar" by appending, but "CreatedIndex" has its suffix in
    // the middle, "CreatedCustom3DAvatarIndex", so it is mapped by hand.
    egret_controls::setAnswer(what == "CreatedIndex" ? "CreatedCustom3DAvatarIndex" : what + "Custom3DAvatar", value);
  }
  static bool removeSnapshotter() { return false; }  // the store's own interface takes it
  static std::vector<std::string> calls(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind with position 0 can match at the start only, so a call that merely contains the prefix
    // further on is left out. The calls keep their order.
    for (const auto& call : egret_controls::calls())
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
  }
};

struct MainCreator : MainEditorCopy {
  using Mgr = VLSTHumanAvatarMgr;
  static constexpr const char* kMgrName = "VLSTHumanAvatarMgr";
  using Id = ps::AvatarId;
  using Realistic = VLSTRealisticAvatarHelper;
  // The 0 for kPhotoGenerated also works as false: tests ask it whether this copy has such a page
  // before expecting one.
  static constexpr unsigned long kCartoon = 1, kRealistic = 2, kPhotoGenerated = 0;
  static void setAvatars(const std::vector<StoredAvatar>& avatars) {
    std::vector<ps::PSCustom3dAvatarItem> items;
    for (const auto& a : avatars) items.push_back({{a.type, a.index}, 0, a.thumbPath, a.component, a.createOnSave});
    ps_controls::setAvatars(items, {});
  }
  static std::vector<StoredAvatar> avatars() {
    std::vector<StoredAvatar> out;
    for (const auto& a : ps_controls::customAvatars())
      out.push_back({a.avatarId.type, a.avatarId.index, a.thumbPath.str(), a.component, a.createOnSave});
    return out;
  }
  static void setDefault(const Component& component) { ps_controls::setDefaultAvatarComponent(component); }
  static void supportRealistic() { ps_controls::setAnswer("IsSupportPhotorealisticAvatar", 1); }
  static void offerPhotoGenerated() { egret_controls::setAnswer("IsPhotoGenerationAvatarEnabled", 1); }
  // The third value is dropped here, which is why current reports 0 whatever was passed.
  static void setCurrent(int type, int index, int) { ps_controls::setCurrentAvatar({type, index}); }
  static std::vector<int> current() {
    auto id = ps_controls::currentAvatar();
    return {id.type, id.index, 0};
  }
  static void answer(const std::string& what, int value) {
    // This store spells its answers with a small d, "Custom3dAvatar", unlike the meeting's
    // "Custom3DAvatar".
    ps_controls::setAnswer(what == "CreatedIndex" ? "CreatedCustom3dAvatarIndex" : what + "Custom3dAvatar", value);
  }
  // The result tells a shared test whether anything was removed, so it can skip the expectations
  // that depend on it.
  static bool removeSnapshotter() {
    removeRenderer();
    return true;
  }
  static std::vector<std::string> calls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& call : ps_controls::events())
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    return out;
  }
};

using CreatorCopies = ::testing::Types<MainCreator, MeetingCreator>;
using CreatorCopyNames = CopyNames<MainCreator>;

// The effects page's human-avatar section in its owner's place.
template <class Copy>
class Owner : public VLHumanAvatarDelegate {
 public:
  bool respondsToHumanAvatarDidUpdate() const override { return true; }
  void humanAvatarDidUpdate() override {
    ++updates;
    // As the section does: the manager goes while it reports.
    if (dropsManager) held.reset();
  }
  int updates = 0;
  bool dropsManager = false;
  std::shared_ptr<typename Copy::Mgr> held;
};

template <class Copy>
class AvatarCreatorTest : public AvatarEditorTest<Copy> {
 protected:
  using Mgr = typename Copy::Mgr;
  using Id = typename Copy::Id;
  using Model = typename Copy::Model;
  // The page window has to be on screen before open, since the manager refuses a hidden one for
  // scenes other than 3.
  void SetUp() override {
    AvatarEditorTest<Copy>::SetUp();
    parent->setTitle("page");
    parent->makeKeyAndOrderFront();
    mgr->setDelegate(owner);
  }
  // The realistic switch sits on a shared helper that outlives the test, so it is turned off for
  // the next one. The manager goes before the base class takes its environment down.
  void TearDown() override {
    Copy::Realistic::shared()->setPhotorealisticAvatarEnabledForTesting(false);
    mgr.reset();
    AvatarEditorTest<Copy>::TearDown();
  }

 public:  // for cases that act through the fixture
  // Shows the window over the page for the avatar, as the section does.
  void open(Id id, long scene = 1) { mgr->showHumanAvatarWindow(scene == 3 ? nullptr : parent, id, scene); }
  // The live preview's record.
  std::optional<velt_data::Custom3DAvatarPreviewState> preview() {
    const auto& editor = mgr->viewControllerIfAny();
    return editor ? Copy::preview(static_cast<NSView*>(editor->videoPreview().get())) : std::nullopt;
  }
  // An empty component can mean a bare look, a preview without a look, or no editor at all; use
  // preview where the difference matters.
  Component shown() {
    auto state = preview();
    return state && state->component ? *state->component : Component{};
  }
  // Chooses the tab of that type, as the strip reports it.
  void chooseTab(unsigned long type) {
    // Looks up the position by type because the strip's order doesn't follow the type numbers. An
    // unknown type records a failure but lets the test run on.
    const auto& tabs = mgr->titleDataAry();
    for (std::size_t i = 0; i < tabs.size(); ++i)
      if (tabs[i]->avatarType() == type) return mgr->selectTitleAtIndex(static_cast<std::int64_t>(i));
    ADD_FAILURE() << "no tab " << type;
  }
  // The grid's item of that name, as the editor shows it.
  std::shared_ptr<Model> item(const std::string& name) {
    for (const auto& i : mgr->elementDataAry())
      if (i->name() == name) return i;
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }
  // The local shared pointer keeps the item alive during the call, even if the manager replaces
  // its list meanwhile.
  void pick(const std::string& name) {
    if (auto i = item(name)) mgr->elementViewDidSelectWithData(*i);
  }
  // The three maps are keyed by category and independent of each other, so a look can hold a hair
  // colour under kHair without holding any hair.
  static Component look(std::map<std::int32_t, ElementId> elements, std::map<std::int32_t, std::uint64_t> colors = {},
                        std::map<std::int32_t, ElementId> effects = {}) {
    Component c;
    c.elements = std::move(elements);
    c.colors = std::move(colors);
    c.effects = std::move(effects);
    return c;
  }

  std::shared_ptr<VLPlainWindow> parent =
      VLPlainWindow::initWithContentRect({{0, 0}, {900, 900}}, true, false, false, false);
  std::shared_ptr<Owner<Copy>> owner = std::make_shared<Owner<Copy>>();
  std::shared_ptr<Mgr> mgr = std::make_shared<Mgr>();
};
