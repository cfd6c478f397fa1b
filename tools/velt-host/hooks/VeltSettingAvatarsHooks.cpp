// The Avatars section's hooks: its tiles, the footer's switch, the editor
// it opened and its banner, on the effects page on screen.

#include <memory>
#include <string>

#include "IVeltHostAvatarsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingAvatarsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"
#include "testing/Avatar/AvatarElementGridTestApi.h"
#include "testing/Effects/EffectsPageTestApi.h"
#include "testing/Effects/EffectsSectionClicks.h"

namespace {

using velt_testing::Result;

// describe indexes this table with itemType(), so the order must follow the numeric item types:
// type 2 prints as "animal". The bound of 6 there is this table's length, and the two have to
// change together.
const char* const kKinds[] = {"none", "create", "animal", "cartoon", "realistic", "banner"};

// Tells the sign-in tile by a piece of its section's class name, so a renamed class would go
// unnoticed here. The cast is to a reference: a section that is not an NSObject throws
// std::bad_cast instead of being skipped.
bool showsSignInTile(VLVirtualEffectsPage& page) {
  for (const auto& section : page.sections())
    if (dynamic_cast<NSObject&>(*section).className().find("UnloginAvatarViewModel") != std::string::npos) return true;
  return false;
}

// Reads the section into a plain answer without changing it. Copy is given explicitly, since it
// only selects which editor's grid API to use, while Section is deduced from the argument.
template <class Copy, class Section>
VeltHostAvatars describe(VLVirtualEffectsPage& page, Section& section) {
  VeltHostAvatars out;
  out.enabled = section.enable();
  out.signInTile = showsSignInTile(page);
  for (const auto& item : section.dataSource()) {
    auto kind = item->itemType();
    // A kind outside the table, such as -1 or 6, is printed as "?" so the tile still appears in
    // the list, at its own place.
    out.tiles.push_back(
        {{kind >= 0 && kind < 6 ? kKinds[kind] : "?", item->name(), item->isSelected(), item->isEffective(),
          item->showIcon(), item->dataReady(), item->showDownload(), item->showDisable(), item->disableTip()},
         item->canEdit()});
  }
  // A section with animal avatars has no such switch, which is also why flipSwitch refuses there.
  // The field then keeps its initial value.
  if (!section.animalAvatarEnable()) out.keepForAllMeetings = section.get3DAvatarSettingPersist();
  // The editor's manager can be there while its window is closed. Both are checked, so out.editor
  // is set only for an editor that is showing.
  if (const auto& editor = section.humanAvatarMgrIfAny(); editor && editor->isHumanAvatarWindowShowing()) {
    VeltHostAvatarsEditor shown{editor->isCreatingRealisticAvatar(), editor->avatarID().type, editor->avatarID().index,
                                std::nullopt};
    // The grid stays nullopt when the editor's window has none, and the rest of the editor is
    // still reported.
    if (auto grid = velt_testing::AvatarElementGridTestApi<Copy>::in(editor->humanWindowIfAny()))
      shown.grid = grid->state();
    out.editor = shown;
  }
  out.mask = section.avatarWindowMaskView() != nullptr;
  return out;
}

// Works on the Avatars section, then answers done or the refusal.
template <class F>
Result<> acting(F&& act) {
  // The lambda is generic because the meeting page and the main page have different section
  // classes. F is compiled once for each, so it may use only what both offer.
  return VeltSettingWithAvatarsSection<Result<>>(
      [&](auto& page, auto& section, auto copy) -> Result<> { return act(page, section, copy); });
}

// Turns the lookup's negative index into a refusal, which callers pass on as their own. A value
// that comes back is a usable index into the section's tiles.
template <class Section>
Result<std::int64_t> tileNamed(Section& section, const std::string& name) {
  auto i = velt_testing::sectionTileNamed(section, name);
  if (i < 0) return Result<std::int64_t>::refused("no such avatar");
  return i;
}

// The banner on screen, else a fresh one laid out at the list's width.
template <class Page, class Section>
std::optional<VeltHostAvatarBanner> bannerOf(Page& page, Section& section) {
  const auto& items = section.dataSource();
  // A banner counts only as the first tile. Both lookups below rely on that, as they ask for item
  // 0.
  if (items.empty() || items.front()->itemType() != kVLVEAvatarBanner) return std::nullopt;
  std::shared_ptr<VLVECollectionViewBannerItem> banner;
  // The collection view wants a section number, and the section is known only by address, so the
  // page's list is searched for the same object.
  for (std::int64_t s = 0; s < page.numberOfSections(); ++s) {
    if (page.sections()[static_cast<std::size_t>(s)].get() != &section) continue;
    banner = std::dynamic_pointer_cast<VLVECollectionViewBannerItem>(page.collectionView()->itemAtIndexPath({s, 0}));
  }
  // Reached when the list holds no item at that path or holds one of another class. The section
  // then builds the item itself, and its view needs the list's width before the answer below reads
  // the frame.
  if (!banner) {
    banner = std::dynamic_pointer_cast<VLVECollectionViewBannerItem>(
        section.itemForRepresentedObjectAtIndexPath(NSIndexPath::indexPathForItem(0, 0)));
    if (!banner) return std::nullopt;
    banner->view()->setFrameSize({page.collectionView()->frame().size.width, 60});
  }
  return VeltHostAvatarBanner{banner->titleLabel()->textLayer()->string, banner->view()->frame().size.width,
                              banner->bannerView()->arrowPosition()};
}

// Keeps no state of its own. Each call finds the page and section again, so it works on whichever
// page is shown at that moment.
class AvatarsHooks final : public IVeltHostAvatarsHooks {
 public:
  Result<VeltHostAvatars> avatars() override {
    return VeltSettingWithAvatarsSection<Result<VeltHostAvatars>>(
        [](auto& page, auto& section, auto copy) -> Result<VeltHostAvatars> {
          return describe<decltype(copy)>(page, section);
        });
  }

  Result<> click(const std::string& name) override {
    return acting([&](auto&, auto& section, auto) -> Result<> {
      auto i = tileNamed(section, name);
      if (!i) return Result<>::refused(i.refusal());
      velt_testing::clickSectionTile(section, i.value());
      return Result<>::done();
    });
  }

  Result<> edit(const std::string& name) override {
    return acting([&](auto&, auto& section, auto) -> Result<> {
      auto i = tileNamed(section, name);
      if (!i) return Result<>::refused(i.refusal());
      using Tile = typename std::decay_t<decltype(section)>::Tile;
      // The tile class is taken from the section, as the page's type is not known here. The item
      // is made or fetched by the section for this index, and the cast gives null if it is of
      // another class.
      auto tile = std::dynamic_pointer_cast<Tile>(
          section.itemForRepresentedObjectAtIndexPath(NSIndexPath::indexPathForItem(i.value(), 0)));
      // A null tile and one whose model forbids editing get the same refusal, before the edit
      // action is run.
      if (!tile || !tile->model()->canEdit()) return Result<>::refused("that avatar cannot be edited");
      tile->onEditMenuActionEdit();
      return Result<>::done();
    });
  }

  Result<> flipSwitch() override {
    return acting([](auto&, auto& section, auto) -> Result<> {
      if (section.animalAvatarEnable()) return Result<>::refused("no switch in that section");
      velt_testing::flipSectionSwitch(section);
      return Result<>::done();
    });
  }

  Result<> closeEditor() override {
    // The editor over the host's own page closes when the shown page has none.
    if (auto* m = VeltSettingEffectsManager()) {
      auto hosted = std::dynamic_pointer_cast<VLVirtualEffectsViewController>(
          m->pageForScene(VLVirtualEffectsMgrCore::kSceneHostPage));
      if (hosted && hosted->humanAvatarSection()->isHumanAvatarWindowShowing()) {
        // When the hosted page is itself the one shown, or no page is shown, this is passed over.
        // The code below then finds the editor through the shown page, or refuses.
        if (auto shown = velt_testing::EffectsPageTestApi::of(*m); shown && shown->shared() != hosted) {
          hosted->humanAvatarSection()->humanAvatarMgrIfAny()->closeForTesting();
          return Result<>::done();
        }
      }
    }
    return acting([](auto&, auto& section, auto) -> Result<> {
      const auto& editor = section.humanAvatarMgrIfAny();
      if (!editor || !editor->isHumanAvatarWindowShowing()) return Result<>::refused("no avatar editor open");
      editor->closeForTesting();
      return Result<>::done();
    });
  }

  Result<std::optional<VeltHostAvatarBanner>> banner() override {
    using Answer = Result<std::optional<VeltHostAvatarBanner>>;
    // Two kinds of "nothing" stay apart: a refusal means there is no manager or page, while an
    // empty optional means the page is there but has no banner.
    return VeltSettingWithAvatarsSection<Answer>(
        [](auto& page, auto& section, auto) -> Answer { return bannerOf(page, section); });
  }
};

// The initializer registers the hooks as a side effect during static initialization. The value
// itself is not read here.
const bool kRegistered = VeltHostRegisterHooks<IVeltHostAvatarsHooks>(std::make_unique<AvatarsHooks>());

}  // namespace
