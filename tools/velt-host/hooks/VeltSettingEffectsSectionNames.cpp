// The Background & Effects page's sections by the names a user reads on
// the page ("Backgrounds", "Studio effects", "Eyebrow colours"), shared by
// the hook's operations that print or find a section.

#include <string>

#include "Foundation/NSObject.h"
#include "VeltSettingEffectsHook.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBCategorySectionViewModel.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"

namespace {

// Null when the section is of another class, so a caller can try one class after another.
template <class Category>
const Category* categoryOf(VLVirtualEffectsSection& section) {
  return dynamic_cast<const Category*>(&section);
}

template <class Category>
std::string categoryName(const Category& category) {
  return category.categoryName().empty() ? category.category() : category.categoryName();
}

}  // namespace

// Tries the section's own name, then its category's, then its class's; the class name comes last
// because it needs the table below to read well.
std::string VeltSettingEffectsSectionName(VLVirtualEffectsSection& section) {
  if (auto named = section.sectionName(); !named.empty()) return named;
  if (const auto* meeting = categoryOf<VLVECollectionVBCategorySectionViewModel>(section)) return categoryName(*meeting);
  if (const auto* main = categoryOf<VLSTVirtualEffectsCollectionVBCategorySectionViewModel>(section))
    return categoryName(*main);
  // The two processes' classes differ only by their prefix.
  auto name = dynamic_cast<NSObject&>(section).className();
  // A prefix is cut only at the very start: VLVECollectionVBViewModel becomes VBViewModel, which
  // the table then shows as Backgrounds.
  for (const char* prefix : {"VLSTVirtualEffectsCollection", "VLVECollection"})
    if (name.rfind(prefix, 0) == 0) name = name.substr(std::string(prefix).size());
  // The keys are what is left after the cut, so one row serves both processes.
  static const std::pair<const char*, const char*> kNames[] = {
      {"VideoSettingViewModel", "Video"},
      {"AppearanceViewModel", "Appearance"},
      {"VBViewModel", "Backgrounds"},
      {"VBWebSettingViewModel", "Backgrounds"},
      {"VideoFilterViewModel", "Filters"},
      {"AvatarWebSettingViewModel", "Avatars"},
      {"StudioEffectsHeadViewModel", "Studio effects"},
      {"StudioEffectsFooterViewModel", "Studio effects footer"},
  };
  for (const auto& [cls, shown] : kNames)
    if (name == cls) return shown;
  // A class without a row answers its shortened class name, which still tells which section it is.
  return name;
}

// Compares the whole name, case included, and stops at the first match; of two sections both shown
// as Backgrounds it gives the earlier index.
std::int64_t VeltSettingEffectsSectionNamed(VLVirtualEffectsPage& page, const std::string& name) {
  const auto& sections = page.sections();
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (VeltSettingEffectsSectionName(*sections[i]) == name) return static_cast<std::int64_t>(i);
  return -1;
}
