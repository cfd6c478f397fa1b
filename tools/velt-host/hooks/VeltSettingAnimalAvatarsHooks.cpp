// The effects page's animal avatars section, through its test API.

#include <memory>
#include <string>

#include "IVeltHostAnimalAvatarsHooks.h"
#include "VeltHostHooksRegistry.h"
#include "VeltSettingEffectsHook.h"
#include "testing/Effects/AnimalAvatarsTestApi.h"
#include "testing/Effects/EffectsPageTestApi.h"

namespace {

using velt_testing::AnimalAvatarsTestApi;
template <class T = void>
using Result = velt_testing::Result<T>;

class AnimalAvatarsHooks final : public IVeltHostAnimalAvatarsHooks {
 public:
  Result<velt_testing::AnimalAvatarsState> animalAvatars() override {
    return onSection<velt_testing::AnimalAvatarsState>([](AnimalAvatarsTestApi& s) { return s.state(); });
  }

  Result<bool> clickAnimal(const std::string& name) override {
    return onSection<bool>([&](AnimalAvatarsTestApi& s) { return s.click(name); });
  }

  // The switch flip yields no value, so the lambda returns true merely to fit onSection<bool>.
  // That true is not the switch's new position and is dropped here; only a refusal's reason is
  // carried over into the valueless result.
  Result<> flipAnimalSwitch() override {
    auto flipped = onSection<bool>([](AnimalAvatarsTestApi& s) {
      s.flipSwitch();
      return true;
    });
    return flipped ? Result<>::done() : Result<>::refused(flipped.refusal());
  }

 private:
  // Looks up the manager, page and section afresh on each call, so no pointer to a closed page is
  // kept between calls. With no page, a null is passed on and the missing section gives the
  // refusal "no effects page". work runs only on a section that was found.
  template <class T, class Work>
  static Result<T> onSection(Work&& work) {
    auto* m = VeltSettingEffectsManager();
    if (!m) return Result<T>::refused("no effects manager");
    auto page = velt_testing::EffectsPageTestApi::of(*m);
    auto section = AnimalAvatarsTestApi::of(page ? page->shared() : nullptr);
    if (!section) return Result<T>::refused("no effects page");
    return work(*section);
  }
};

const bool kRegistered = VeltHostRegisterHooks<IVeltHostAnimalAvatarsHooks>(std::make_unique<AnimalAvatarsHooks>());

}  // namespace
