#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "VirtualEffects/Model/VLVirtualEffectsVBViewModelActionDelegate.h"
#include "VirtualEffects/View/VLVirtualEffectsPageSections.h"

// The page's section order and its download prompt over doubles, so that
// combinations no simulated meeting reaches (backgrounds off with the web
// tile on, animal avatars alone, colour rows without their style) are
// covered too.
namespace {

// The first two members are input a test sets; the last two are what the page did. reloads keeps
// call order and repeats, while toldOtherAvatars keeps the latest answer per section, and a
// missing key means that section was not told at all.
struct Facts {
  std::set<std::string> enabled;
  std::set<std::string> needsPinhole;
  std::vector<std::string> reloads;
  std::map<std::string, bool> toldOtherAvatars;
};
// Global because the sections are built inside sections.create() from their types alone, which
// leaves a test no way to hand them state.
Facts gFacts;

// The name is a template argument, so each section is a type of its own, as the page's type bundle
// requires. Types differ by the array's address, but lookups in gFacts go by the text.
template <const char* Name>
class DoubleSection : public VLVirtualEffectsSection {
 public:
  // The view is ignored; the default lets the category sections below be made without one.
  explicit DoubleSection(const std::shared_ptr<VLContentCollectionView>& = nullptr) {}
  static std::shared_ptr<DoubleSection> create(const std::shared_ptr<VLContentCollectionView>& view) {
    return std::make_shared<DoubleSection>(view);
  }
  static std::shared_ptr<DoubleSection> initWithCollectionView(const std::shared_ptr<VLContentCollectionView>& view) {
    return create(view);
  }

  bool enable() override { return gFacts.enabled.contains(Name); }
  std::string sectionName() const override { return Name; }
  void reloadData() override { gFacts.reloads.push_back(Name); }
  bool needCheckPinhole() override { return gFacts.needsPinhole.contains(Name); }
  // Looked up under a second key, such as "Appearance pose", so a case can ask for the pose check
  // and the plain check of one section separately.
  bool needCheckPinholeForPoseCorrection() { return gFacts.needsPinhole.contains(std::string(Name) + " pose"); }
  void setScene(std::int64_t) {}
  void setActionDelegate(std::weak_ptr<VLVirtualEffectsVBViewModelActionDelegate>) {}
  // Both setters file the answer under the receiver's name, not the kind it is about: an entry of
  // true for "Avatars" means the human section heard that animals are shown.
  void setAnimalAvatarEnable(bool enable) { gFacts.toldOtherAvatars[Name] = enable; }
  void setHumanAvatarEnable(bool enable) { gFacts.toldOtherAvatars[Name] = enable; }
  std::vector<std::shared_ptr<VLVirtualEffectsSection>> categorySectionViewModels();
};

// Named arrays, because a string literal cannot be a template argument.
inline constexpr char kVideo[] = "Video";
inline constexpr char kAppearance[] = "Appearance";
inline constexpr char kBackground[] = "Backgrounds";
inline constexpr char kCategory[] = "Category";
inline constexpr char kWebSetting[] = "WebSetting";
inline constexpr char kStudioHead[] = "StudioHead";
inline constexpr char kStudioFooter[] = "StudioFooter";
inline constexpr char kFilters[] = "Filters";
inline constexpr char kHuman[] = "Avatars";
inline constexpr char kAnimal[] = "Animals";
inline constexpr char kUnlogin[] = "SignIn";
inline constexpr char kEyebrows[] = "Eyebrows";
inline constexpr char kEyebrowColors[] = "EyebrowColors";
inline constexpr char kMoustache[] = "Moustache";
inline constexpr char kMoustacheColors[] = "MoustacheColors";
inline constexpr char kLip[] = "Lip";

// The backgrounds section lists its categories after itself, made once.
template <const char* Name>
std::vector<std::shared_ptr<VLVirtualEffectsSection>> DoubleSection<Name>::categorySectionViewModels() {
  // Held static so that repeated calls return the same two objects. Both are named "Category",
  // hence the name twice in a row in the expected lists.
  static const std::vector<std::shared_ptr<VLVirtualEffectsSection>> categories{
      std::make_shared<DoubleSection<kCategory>>(), std::make_shared<DoubleSection<kCategory>>()};
  return categories;
}

// Grouped apart from the other sections because the page makes these rows only once the studio
// group is shown.
struct DoubleRows {
  using Eyebrows = DoubleSection<kEyebrows>;
  using EyebrowColors = DoubleSection<kEyebrowColors>;
  using Moustache = DoubleSection<kMoustache>;
  using MoustacheColors = DoubleSection<kMoustacheColors>;
  using Lip = DoubleSection<kLip>;
};

// The alias names are what the page template looks up, so they must match it; the strings behind
// them matter only to the tests.
struct DoubleSections {
  using Video = DoubleSection<kVideo>;
  using Appearance = DoubleSection<kAppearance>;
  using Background = DoubleSection<kBackground>;
  using BackgroundWebSetting = DoubleSection<kWebSetting>;
  using StudioHead = DoubleSection<kStudioHead>;
  using StudioRows = DoubleRows;
  using StudioFooter = DoubleSection<kStudioFooter>;
  using Filters = DoubleSection<kFilters>;
  using HumanAvatar = DoubleSection<kHuman>;
  using AnimalAvatar = DoubleSection<kAnimal>;
  using UnloginAvatar = DoubleSection<kUnlogin>;
};

class PageSectionsAssemblyTest : public ::testing::Test {
 protected:
  VLVirtualEffectsPageSections<DoubleSections> sections;

  void SetUp() override {
    // Cleared before create() so that creation starts from empty facts.
    gFacts = {};
    sections.create(nullptr, 1, {});
  }
  void TearDown() override { gFacts = {}; }
  // Each call runs assemble() again and so adds to reloads and toldOtherAvatars; call it once per
  // case when those are compared.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& section : sections.assemble()) out.push_back(section->sectionName());
    return out;
  }
};

// shown is the full list of names in page order; reloaded is the order of the reloadData() calls,
// which covers only some of the shown sections.
struct AssemblyCase {
  const char* what;
  std::set<std::string> enabled;
  std::vector<std::string> shown;
  std::vector<std::string> reloaded;
};

TEST_F(PageSectionsAssemblyTest, EachCombinationShowsItsSectionsInThePagesOrder) {
  // Video and appearance come first in each row although no row enables them. Enabling the studio
  // head alone brings eyebrows, moustache, lip and the footer, while a colour row also needs its
  // own name enabled. Head, footer, categories, web tile and sign-in tile are shown without a
  // reload.
  const std::vector<AssemblyCase> cases{
      {"nothing enabled still shows video and appearance", {}, {kVideo, kAppearance}, {}},
      {"backgrounds with their categories, web tile not shown",
       {kBackground, kWebSetting},
       {kVideo, kAppearance, kBackground, kCategory, kCategory},
       {kBackground}},
      {"the web tile stands in for backgrounds", {kWebSetting}, {kVideo, kAppearance, kWebSetting}, {}},
      {"both avatar kinds, each told of the other",
       {kHuman, kAnimal, kUnlogin},
       {kVideo, kAppearance, kHuman, kAnimal},
       {kHuman, kAnimal}},
      {"animal avatars alone", {kAnimal}, {kVideo, kAppearance, kAnimal}, {kAnimal}},
      {"sign-in tile only without any avatars", {kUnlogin}, {kVideo, kAppearance, kUnlogin}, {}},
      {"filters reload when shown", {kFilters}, {kVideo, kAppearance, kFilters}, {kFilters}},
      {"studio rows without their colour rows",
       {kStudioHead},
       {kVideo, kAppearance, kStudioHead, kEyebrows, kMoustache, kLip, kStudioFooter},
       {kEyebrows, kMoustache, kLip}},
      {"studio colour rows follow their style",
       {kStudioHead, kEyebrowColors, kMoustacheColors},
       {kVideo, kAppearance, kStudioHead, kEyebrows, kEyebrowColors, kMoustache, kMoustacheColors, kLip, kStudioFooter},
       {kEyebrows, kEyebrowColors, kMoustache, kMoustacheColors, kLip}},
      {"colour rows are not shown without the group's head", {kEyebrowColors}, {kVideo, kAppearance}, {}},
      {"everything, in order",
       {kBackground, kHuman, kFilters, kStudioHead},
       {kVideo, kAppearance, kBackground, kCategory, kCategory, kHuman, kFilters, kStudioHead, kEyebrows, kMoustache,
        kLip, kStudioFooter},
       {kBackground, kHuman, kFilters, kEyebrows, kMoustache, kLip}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The sections object lives on through the loop, so each row must hold whatever the rows
    // before it showed; only the facts start afresh.
    gFacts = {};
    gFacts.enabled = c.enabled;
    EXPECT_EQ(names(), c.shown);
    // Must follow names(), which is what fills reloads.
    EXPECT_EQ(gFacts.reloads, c.reloaded);
  }
}

TEST_F(PageSectionsAssemblyTest, EachAvatarSectionIsToldWhetherTheOtherKindIsShown) {
  gFacts.enabled = {kHuman, kAnimal};
  names();
  EXPECT_EQ(gFacts.toldOtherAvatars, (std::map<std::string, bool>{{kHuman, true}, {kAnimal, true}}));

  // Without this the animal section's earlier answer would linger. The whole map is compared, so
  // the second half also proves that a section not shown is not told anything.
  gFacts = {};
  gFacts.enabled = {kHuman};
  names();
  EXPECT_EQ(gFacts.toldOtherAvatars, (std::map<std::string, bool>{{kHuman, false}}));
}

// An empty prompt means none is due. needsPinhole may also hold the pose key built in the test.
struct PromptCase {
  const char* what;
  std::set<std::string> enabled;
  std::set<std::string> needsPinhole;
  std::optional<VLDownloadDialogueType> prompt;
};

TEST_F(PageSectionsAssemblyTest, TheFirstShownChoiceNeedingTheComponentNamesThePrompt) {
  const std::string appearancePose = std::string(kAppearance) + " pose";
  // Rows give several sections the need at once to fix who wins. With backgrounds and filters both
  // needing it but only filters enabled, the filter prompt is expected, so being shown counts
  // before rank.
  const std::vector<PromptCase> cases{
      {"none needs it", {kBackground, kFilters, kAppearance}, {}, std::nullopt},
      {"backgrounds first",
       {kBackground, kFilters, kAppearance},
       {kBackground, kFilters, kAppearance},
       VLDownloadDialogueTypeVirtualBackground},
      {"a hidden section asks nothing", {kFilters}, {kBackground, kFilters}, VLDownloadDialogueTypeVideoFilter},
      {"studio rows before appearance",
       {kStudioHead, kAppearance},
       {kLip, kAppearance},
       VLDownloadDialogueTypeStudioEffects},
      {"portrait lighting before pose correction",
       {kAppearance},
       {kAppearance, appearancePose},
       VLDownloadDialogueTypePortraitLighting},
      {"pose correction last", {kAppearance}, {appearancePose}, VLDownloadDialogueTypePoseCorrection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gFacts = {};
    gFacts.enabled = c.enabled;
    names();  // the studio rows exist once the group has been shown
    gFacts.needsPinhole = c.needsPinhole;
    EXPECT_EQ(sections.pinholePromptKind(), c.prompt);
  }
}

// A plain TEST, since the fixture's SetUp would already have called create(); it therefore clears
// gFacts itself at both ends.
TEST(PageSectionsBeforeCreation, NothingIsAskedBeforeTheSectionsAreMadeOrTheStudioRowsShown) {
  gFacts = {};
  VLVirtualEffectsPageSections<DoubleSections> sections;
  gFacts.enabled = {kBackground};
  gFacts.needsPinhole = {kBackground};
  EXPECT_FALSE(sections.made());
  // Backgrounds are enabled and in need here, so the empty answer can only come from the sections
  // not existing yet.
  EXPECT_EQ(sections.pinholePromptKind(), std::nullopt);

  sections.create(nullptr, 2, {});
  // The head is enabled but assemble() has not run, so there are no studio rows to ask, and the
  // need set for eyebrows goes unnoticed.
  gFacts.enabled = {kStudioHead};
  gFacts.needsPinhole = {kEyebrows};
  EXPECT_EQ(sections.pinholePromptKind(), std::nullopt);
  gFacts = {};
}

}  // namespace
