#pragma once

// The animal avatars section of the effects page as its user works it: its
// tiles, header and footer switch, a click on a tile, a flip of the switch.
// Either process's copy.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "testing/Effects/AvatarTilesRecords.h"
#include "testing/Result.h"

class VLSTVirtualEffectsCollectionAnimalAvatarViewModel;
class VLVECollectionAnimalAvatarViewModel;
class VLVirtualEffectsPage;

namespace velt_testing {

class AnimalAvatarsTestApi {
 public:
  explicit AnimalAvatarsTestApi(std::shared_ptr<VLVECollectionAnimalAvatarViewModel> section)
      : section_(std::move(section)) {}
  explicit AnimalAvatarsTestApi(std::shared_ptr<VLSTVirtualEffectsCollectionAnimalAvatarViewModel> section)
      : section_(std::move(section)) {}
  // The page's section; nullopt for no effects page.
  static std::optional<AnimalAvatarsTestApi> of(const std::shared_ptr<VLVirtualEffectsPage>& page);

  AnimalAvatarsState state() const;
  // A click on the tile of that name, as the list makes it: asked, then
  // applied; answers whether the section took it. Refused for no such tile.
  Result<bool> click(const std::string& name);
  // The footer's switch flipped as a click does.
  void flipSwitch();

 private:
  std::variant<std::shared_ptr<VLVECollectionAnimalAvatarViewModel>,
               std::shared_ptr<VLSTVirtualEffectsCollectionAnimalAvatarViewModel>>
      section_;
};

}  // namespace velt_testing
