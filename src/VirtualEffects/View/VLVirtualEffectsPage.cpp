#include "VirtualEffects/View/VLVirtualEffectsPage.h"

#include "AppKit/NSWindow.h"
#include "Dispatch/Dispatch.h"
#include "Download/VLDownloadTypes.h"
#include "Helper/VLOndemandProtocol.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLBaseView.h"
#include "VirtualEffects/View/VLVirtualEffectsPageView.h"

namespace {
constexpr NSRect kPageFrame = {{0, 0}, {480, 628}};
constexpr const char* kSearchIDPrefix = "setting.item.";

// The page's search entries: its sections and the settings under them.
struct SearchEntry {
  const char* text;
  std::int32_t tab;
  bool toBottom;
};
constexpr SearchEntry kSearchEntries[] = {
    {"Virtual backgrounds", kVLVirtualEffectsTabBackgrounds, false},
    {"Avatars", kVLVirtualEffectsTabAvatars, false},
    {"Video filters", kVLVirtualEffectsTabFilters, false},
    {"Studio effects", kVLVirtualEffectsTabStudio, false},
    {"Mirror my video", kVLVirtualEffectsTabVideo, false},
    {"Touch up my appearance", kVLVirtualEffectsTabAppearance, true},
};
}  // namespace

VLVirtualEffectsPage::VLVirtualEffectsPage()
    : collectionView_(std::make_shared<VLContentCollectionView>(kPageFrame)) {
  collectionView_->setCollectionViewLayout(std::make_shared<NSCollectionViewFlowLayout>());
}

void VLVirtualEffectsPage::loadView() {
  auto root = std::make_shared<VLVirtualEffectsPageView>();
  root->setController(weakSelf(this));
  setView(root);
  root->setFrame(kPageFrame);
  collectionView_->setAutoresizingMask(NSViewWidthSizable | NSViewHeightSizable);
  root->addSubview(collectionView_);
  attachCollectionView();
}

void VLVirtualEffectsPage::attachCollectionView() {
  auto self = weakSelf(this);
  collectionView_->setDataSource(self);
  collectionView_->setVlDelegate(self);
}

bool VLVirtualEffectsPage::isOnScreen() {
  if (!isViewLoaded()) return false;
  auto window = view()->window();
  return window && window->isVisible();
}

void VLVirtualEffectsPage::reloadData() {
  ++reloads_;
  sections_ = assembleSections();
  attachCollectionView();
  collectionView_->reloadData();
}

bool VLVirtualEffectsPage::needDownloadPinhole(VLDownloadDialogueType& kind) {
  auto downloads = VLRouterCenter::shared().singletonForProtocol<VLOndemandProtocol>();
  if (downloads && downloads->isInstalledForType(VLDownloadTypePinhole)) return false;
  auto found = pinholePromptKind();
  if (!found) return false;
  kind = *found;
  return true;
}

void VLVirtualEffectsPage::selectTabLater(std::int32_t tab) {
  auto weak = weakSelf(this);
  dispatch_async(dispatch_get_main_queue(), [weak, tab] {
    if (auto self = weak.lock()) self->selectedTab_ = tab;
  });
}

VLVirtualEffectsSection* VLVirtualEffectsPage::sectionAt(std::int64_t section) {
  if (section < 0 || section >= numberOfSections()) return nullptr;
  return sections_[static_cast<std::size_t>(section)].get();
}

std::int64_t VLVirtualEffectsPage::numberOfItemsInSection(std::int64_t section) {
  auto* s = sectionAt(section);
  return s ? s->numberOfItems() : 0;
}
std::shared_ptr<NSCollectionViewItem> VLVirtualEffectsPage::itemForRepresentedObjectAtIndexPath(
    const NSIndexPath& indexPath) {
  auto* s = sectionAt(indexPath.section);
  return s ? s->itemForRepresentedObjectAtIndexPath(indexPath) : std::make_shared<NSCollectionViewItem>();
}
std::shared_ptr<NSView> VLVirtualEffectsPage::viewForSupplementaryElementOfKind(const std::string& kind,
                                                                                const NSIndexPath& indexPath) {
  auto* s = sectionAt(indexPath.section);
  return s ? s->viewForSupplementaryElementOfKind(kind, indexPath) : std::make_shared<NSView>();
}
NSSize VLVirtualEffectsPage::sizeForItemAtIndexPath(const NSIndexPath& indexPath) {
  auto* s = sectionAt(indexPath.section);
  return s ? s->sizeForItemAtIndexPath(indexPath) : NSSize{};
}
NSSize VLVirtualEffectsPage::referenceSizeForHeaderInSection(std::int64_t section) {
  auto* s = sectionAt(section);
  return s ? s->referenceSizeForHeaderInSection(section) : NSSize{};
}
NSSize VLVirtualEffectsPage::referenceSizeForFooterInSection(std::int64_t section) {
  auto* s = sectionAt(section);
  return s ? s->referenceSizeForFooterInSection(section) : NSSize{};
}
bool VLVirtualEffectsPage::shouldChangeVLSelect(bool select, const NSIndexPath& indexPath) {
  auto* s = sectionAt(indexPath.section);
  return s && s->shouldChangeVLSelect(select, indexPath);
}
void VLVirtualEffectsPage::changeVLSelected(bool selected, const NSIndexPath& indexPath) {
  if (auto* s = sectionAt(indexPath.section)) s->changeVLSelected(selected, indexPath);
}


std::int64_t VLVirtualEffectsPage::numberOfSectionsInCollectionView(NSCollectionView&) { return numberOfSections(); }
std::int64_t VLVirtualEffectsPage::collectionViewNumberOfItemsInSection(NSCollectionView&, std::int64_t section) {
  return numberOfItemsInSection(section);
}
std::shared_ptr<NSCollectionViewItem> VLVirtualEffectsPage::collectionViewItemForRepresentedObjectAtIndexPath(
    NSCollectionView&, const NSIndexPath& indexPath) {
  return itemForRepresentedObjectAtIndexPath(indexPath);
}
std::shared_ptr<NSView> VLVirtualEffectsPage::collectionViewViewForSupplementaryElementOfKind(
    NSCollectionView&, const std::string& kind, const NSIndexPath& indexPath) {
  return viewForSupplementaryElementOfKind(kind, indexPath);
}
bool VLVirtualEffectsPage::collectionViewShouldChangeVLSelect(VLContentCollectionView&, bool select,
                                                              const NSIndexPath& indexPath) {
  return shouldChangeVLSelect(select, indexPath);
}
void VLVirtualEffectsPage::collectionViewChangeVLSelected(VLContentCollectionView&, bool selected,
                                                          const NSIndexPath& indexPath) {
  changeVLSelected(selected, indexPath);
}

void VLVirtualEffectsPage::collectSearchables() {
  for (auto& [key, entry] : searchables_) entry->cleanUp();
  searchables_.clear();
  for (const auto& e : kSearchEntries) {
    auto entry = makeSearchable();
    entry->stringToMatch = e.text;
    entry->stringToDisplay = e.text;
    entry->tabItemType = e.tab;
    entry->toBottom = e.toBottom;
    searchables_[kSearchIDPrefix + std::string(e.text)] = std::move(entry);
  }
}

void VLVirtualEffectsPage::onSearchSelect(const std::string& searchID) {
  auto it = searchables_.find(searchID);
  if (it == searchables_.end()) return;
  selectTabLater(it->second->tabItemType);
  highlighted_ = searchID;
  if (it->second->howToHighlight) it->second->howToHighlight();
}
