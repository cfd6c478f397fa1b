// The avatar banner of the effects page on screen, as an operation of the
// effects hook: {"op": "avatar-banner"} answers {"banner": null} while the
// Avatars section offers none, else its title, its width and where its
// arrow points.
#include <memory>

#include <nlohmann/json.hpp>

#include "VeltSettingEffectsHook.h"
#include "VeltSettingEffectsSectionOps.h"
#include "VirtualEffects/Model/VLVirtualEffectsAvatarModel.h"
#include "VirtualEffects/View/VLVECollectionViewBannerItem.h"

namespace {

template <class Page, class Section>
nlohmann::json describeBanner(Page& page, Section& section) {
  const auto& items = section.dataSource();
  if (items.empty() || items.front()->itemType() != kVLVEAvatarBanner) return {{"banner", nullptr}};
  // The one on screen, else a fresh one laid out at the section's width.
  std::shared_ptr<VLVECollectionViewBannerItem> banner;
  for (std::int64_t s = 0; s < page.numberOfSections(); ++s) {
    if (page.sections()[static_cast<std::size_t>(s)].get() != &section) continue;
    banner = std::dynamic_pointer_cast<VLVECollectionViewBannerItem>(page.collectionView()->itemAtIndexPath({s, 0}));
  }
  if (!banner) {
    banner = std::dynamic_pointer_cast<VLVECollectionViewBannerItem>(
        section.itemForRepresentedObjectAtIndexPath(NSIndexPath::indexPathForItem(0, 0)));
    if (!banner) return {{"banner", nullptr}};
    banner->view()->setFrameSize({page.collectionView()->frame().size.width, 60});
  }
  return {{"banner",
           {{"title", banner->titleLabel()->textLayer()->string},
            {"width", banner->view()->frame().size.width},
            {"arrow", banner->bannerView()->arrowPosition()}}}};
}

const bool kBannerOp = VeltSettingRegisterEffectsOp("avatar-banner", [](VLVirtualEffectsMgrCore& m, const nlohmann::json&) {
  return VeltSettingWithShownEffectsSection(m, [](auto& page) { return page.humanAvatarSection(); },
                                            [](auto& page, auto& section) { return describeBanner(page, section); });
});

}  // namespace
