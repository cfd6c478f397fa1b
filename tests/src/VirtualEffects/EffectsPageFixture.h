#pragma once

// An effects page of one copy in a shown window, for the page, search,
// prompt and create-flow cases over both copies.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "EffectsFixture.h"
#include "EffectsManagers.h"

using EffectsPageAnswers = std::map<std::string, std::int64_t>;

template <class Copy>
class EffectsPageFixture : public EffectsCopyTest<Copy> {
 public:
  using Page = typename Copy::Page;
  using Answers = EffectsPageAnswers;

 protected:
  static void answer(const Answers& answers) {
    for (const auto& [query, value] : answers) Copy::answer(query, value);
  }
  std::shared_ptr<typename Copy::Manager> mgr() { return Copy::manager(); }
  // A page of the scene filling a shown 480 x 628 window, laid out.
  std::shared_ptr<Page> open(std::int64_t scene = 3) {
    page = std::dynamic_pointer_cast<Page>(mgr()->newViewControllerWithScene(scene));
    window = makeWindow();
    page->viewAppear([&] { window->setContentView(page->view()); });
    window->makeKeyAndOrderFront();
    layOut();
    return page;
  }
  virtual std::shared_ptr<NSWindow> makeWindow() {
    return NSWindow::make({{0, 0}, {480, 628}}, NSWindowStyleMaskTitled);
  }
  void layOut() {
    unevaluated.clear();
    vl_layoutConstraints(window->contentView(), &unevaluated);
  }
  // The strip's tags in order, a notice marked "!".
  std::string tabs() {
    std::string out;
    for (const auto& item : page->tabView()->items())
      out += (out.empty() ? "" : " ") + std::to_string(item->tag()) + (item->isDisabledNotice() ? "!" : "");
    return out;
  }
  // The tab of each listed section that stands for one.
  std::vector<std::int32_t> sectionTabs() {
    std::vector<std::int32_t> out;
    for (const auto& s : page->sections())
      if (auto tab = page->tabTypeOfSection(s.get())) out.push_back(tab);
    return out;
  }
  double scrolled() { return page->imageScrollView()->contentView()->bounds().origin.y; }
  double headerTop(std::int64_t section) {
    auto a = page->collectionView()->collectionViewLayout()->layoutAttributesForSupplementaryViewOfKind(
        NSCollectionElementKindSectionHeader, {section, 0});
    return a ? a->frame.origin.y : -1;
  }
  double maxScroll() {
    return page->collectionView()->frame().size.height - page->imageScrollView()->contentView()->bounds().size.height;
  }
  std::vector<std::int32_t> trackedNames() {
    std::vector<std::int32_t> out;
    for (const auto& e : app_controls::tracker()->events())
      if (e["method"] == "trackSettingInteractionWithSource") out.push_back(e["name"].get<std::int32_t>());
    return out;
  }
  // The Avatars tab's client tracking, in either process.
  int avatarTracks() {
    int n = 0;
    for (const auto& c : egret_controls::calls()) n += c == "trackVideoAvatarClientInteraction 92 109 417";
    return n;
  }
  // The user scrolls the list to y.
  void scrollTo(double y) {
    auto scroll = page->imageScrollView();
    scroll->scrollClipViewToPoint(scroll->contentView(), {0, y});
  }

  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
  std::vector<NSLayoutConstraint> unevaluated;
};

// Everything on, backgrounds in three categories: enough to scroll.
inline const EffectsPageAnswers kEverySection = {
    {"IsVideoVirtualBkgndEnabled", 1}, {"IsFaceMakeupEnabled", 1},      {"CanSupportFaceMakeup", 1},
    {"IsStudioEffectsEnabled", 1},     {"Is3DAvatarEnabled", 1},        {"IsAnimal3DAvatarEnabled", 1},
    {"CanSupport3DAvatarEffect", 1}};
