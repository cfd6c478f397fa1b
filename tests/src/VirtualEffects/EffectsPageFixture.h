#pragma once

// A meeting-process effects page of scene 3 in a shown window, for the
// search, prompt and create-flow cases.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSWindow.h"
#include "Egret/Controls.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/View/VLVirtualEffectsViewController.h"
#include "EffectsFixture.h"

class EffectsPageFixture : public MeetingCopyTest {
 public:
  using Page = VLVirtualEffectsViewController;
  using Answers = std::map<std::string, std::int64_t>;

 protected:

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MeetingCopyTest::SetUp());
    egret_controls::setPTLogin(true);
  }
  static void answer(const Answers& answers) {
    for (const auto& [query, value] : answers) egret_controls::setAnswer(query, value);
  }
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
  void layOut() { vl_layoutConstraints(window->contentView()); }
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

  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
};

// Everything on, backgrounds in three categories: enough to scroll.
inline const EffectsPageFixture::Answers kEverySection = {
    {"IsVideoVirtualBkgndEnabled", 1}, {"IsFaceMakeupEnabled", 1},      {"CanSupportFaceMakeup", 1},
    {"IsStudioEffectsEnabled", 1},     {"Is3DAvatarEnabled", 1},        {"IsAnimal3DAvatarEnabled", 1},
    {"CanSupport3DAvatarEffect", 1}};
