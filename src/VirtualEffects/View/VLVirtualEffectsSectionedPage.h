#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppKit/NSCollectionView.h"
#include "Foundation/VLClassName.h"
#include "Starling/VLRouterCenter.h"
#include "VirtualEffects/View/VLVirtualEffectsPage.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// Classes a page's list makes, each registered under its own name: items,
// or supplementary views of one kind.
template <class... Classes>
struct VLVEPageClasses {
  static void registerItems(NSCollectionView& view) {
    (view.registerClassForItemWithIdentifier(VLClassName<Classes>, VLClassName<Classes>), ...);
  }
  static void registerSupplementaryViews(NSCollectionView& view, const std::string& kind) {
    (view.registerClassForSupplementaryViewOfKind(VLClassName<Classes>, kind, VLClassName<Classes>), ...);
  }
};

// A page over the section classes and search entries of one copy. The
// pack's PageSections names the process's manager, preview (without one a plain
// controller stands in its place), root view, create-background frame,
// search highlight, the classes its list registers, the class name its
// logs give, and the hooks where the processes differ: the green-screen
// question's first-use flag, who posts "kVBSettingPreviewClosed" and the
// Filters and Studio notices' article.
template <class Copy>
class VLVirtualEffectsSectionedPage : public VLVirtualEffectsPage {
 public:
  using Sections = typename Copy::PageSections;
  using Searchable = typename Copy::Searchable;
  // The studio rows between the group's head and footer.
  VLStudioEffectsGroup<typename Sections::StudioRows>& studioEffects() { return sections_.studioRows(); }
  // NO while the avatars section is not shown.
  bool isHumanAvatarWindowShowing() override {
    auto avatars = humanAvatarSection();
    return avatars->enable() && avatars->isHumanAvatarWindowShowing();
  }
  // Only a section already made: making the sections is no way to close a window.
  void closeHumanAvatarWindowIfNeed() override {
    VLVirtualEffectsPage::closeHumanAvatarWindowIfNeed();
    closeHumanAvatarWindowOfExistingSection();
  }
  const std::shared_ptr<typename Sections::HumanAvatar>& humanAvatarSection() {
    createSections();
    return sections_.humanAvatar();
  }
  const std::shared_ptr<typename Sections::AnimalAvatar>& animalAvatarSection() {
    createSections();
    return sections_.animalAvatar();
  }
  // The Filters section, made with the page's other sections.
  const std::shared_ptr<typename Sections::Filters>& filterSection() {
    createSections();
    return sections_.filters();
  }

 protected:
  std::shared_ptr<VLVirtualEffectsSearchableBase> makeSearchable() const override {
    return std::make_shared<Searchable>();
  }
  SearchableSections searchableSections() override {
    createSections();
    return {sections_.background()->enable(),    sections_.backgroundWebSetting()->enable(),
            sections_.humanAvatar()->enable(),   sections_.animalAvatar()->enable(),
            sections_.unloginAvatar()->enable(), sections_.filters()->enable(),
            sections_.studioHead()->enable()};
  }
  std::optional<bool> isGreenScreenQuestionDue() override {
    if constexpr (requires { Sections::isGreenScreenQuestionDue(); })
      return Sections::isGreenScreenQuestionDue();
    else
      return std::nullopt;
  }
  void clearGreenScreenQuestion() override {
    if constexpr (requires { Sections::clearGreenScreenQuestion(); }) Sections::clearGreenScreenQuestion();
  }
  std::vector<Section> assembleSections() override {
    createSections();
    return sections_.assemble();
  }
  std::optional<VLDownloadDialogueType> pinholePromptKind() override { return sections_.pinholePromptKind(); }
  void forwardViewWillDisappear() override {
    if (auto background = sections_.background()) background->viewWillDisappear();
  }
  std::shared_ptr<IVLVirtualEffectsMgrBase> effectsManager() const override {
    return VLRouterCenter::shared().singletonForProtocol<typename Sections::Manager>();
  }
  std::shared_ptr<VLBaseViewController> makePreviewController() override {
    if constexpr (requires { typename Sections::Preview; })
      return std::make_shared<typename Sections::Preview>();
    else
      return VLVirtualEffectsPage::makePreviewController();
  }
  void previewUpdateView() override {
    if constexpr (requires { typename Sections::Preview; }) preview()->updateView();
  }
  void previewSetPreviewing(bool on) override {
    if constexpr (requires { typename Sections::Preview; }) preview()->setPreviewing(on);
  }
  void registerCollectionClasses(NSCollectionView& view) override {
    if constexpr (requires { Sections::registerClasses(view); }) Sections::registerClasses(view);
  }
  std::int32_t tabTypeOfOwnSection(const VLVirtualEffectsSection* s) const override {
    if (!sections_.made()) return 0;
    if (s == sections_.video().get()) return kVLVirtualEffectsTabVideo;
    if (s == sections_.appearance().get()) return kVLVirtualEffectsTabAppearance;
    if (s == sections_.background().get() || s == sections_.backgroundWebSetting().get())
      return kVLVirtualEffectsTabBackgrounds;
    if (s == sections_.humanAvatar().get() || s == sections_.animalAvatar().get() ||
        s == sections_.unloginAvatar().get())
      return kVLVirtualEffectsTabAvatars;
    if (s == sections_.filters().get()) return kVLVirtualEffectsTabFilters;
    if (s == sections_.studioHead().get()) return kVLVirtualEffectsTabStudio;
    return 0;
  }
  bool anyAvatarSectionEnabled() override {
    createSections();
    return sections_.humanAvatar()->enable() || sections_.animalAvatar()->enable() ||
           sections_.unloginAvatar()->enable();
  }
  const VLVirtualEffectsSection* lastBackgroundSection() override {
    const auto& background = sections_.background();
    if (!background) return nullptr;
    const auto& categories = background->categorySectionViewModels();
    return categories.empty() ? static_cast<const VLVirtualEffectsSection*>(background.get()) : categories.back().get();
  }
  // Only a section already made: the avatar window is not opened for this.
  void closeHumanAvatarWindowOfExistingSection() override {
    if (const auto& human = sections_.humanAvatar()) human->closeHumanAvatarWindowIfNeed();
  }
  const char* logClassName() const override { return VLClassName<typename Sections::Page>; }
  std::shared_ptr<VLVirtualEffectsView> makeRootView() const override {
    return std::make_shared<typename Sections::RootView>();
  }
  std::shared_ptr<VLVECreateBackgroundContainerVC> makeCreateContainer() const override {
    return std::make_shared<typename Sections::CreateContainer>();
  }
  std::shared_ptr<NSView> makeHighlightView() const override {
    return std::make_shared<typename Sections::HighlightView>();
  }
  bool postsPreviewClosed() const override { return Sections::kPostsPreviewClosed; }
  std::string filterLearnMoreURL() const override { return Sections::filterLearnMoreURL(); }

 private:
  // A template, so that a page without a preview can be instantiated whole.
  template <class S = Sections>
  auto preview() {
    return std::static_pointer_cast<typename S::Preview>(videoPreviewController());
  }
  void createSections() {
    sections_.create(collectionView(), scene(), actionDelegateSelf());
    // The mask covers the page's view once it exists.
    if (isViewLoaded()) sections_.humanAvatar()->setMaskHostView(view());
  }
  VLVirtualEffectsPageSections<Sections> sections_;
};
