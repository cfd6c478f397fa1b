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
#include "EffectsFixture.h"
#include "EffectsManagers.h"
#include "Egret/Controls.h"
#include "testing/Effects/EffectsPageTestApi.h"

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
    window = makeWindow();
    page = std::dynamic_pointer_cast<Page>(velt_testing::EffectsPageTestApi::open(*mgr(), scene, window).shared());
    layOut();
    return page;
  }
  virtual std::shared_ptr<NSWindow> makeWindow() {
    return NSWindow::make({{0, 0}, {480, 628}}, NSWindowStyleMaskTitled);
  }
  velt_testing::EffectsPageTestApi api() { return velt_testing::EffectsPageTestApi(*page); }
  void layOut() { unevaluated = api().layOut().unevaluated; }
  // The strip's tags in order, a notice marked "!".
  std::string tabs() {
    std::string out;
    for (const auto& tab : api().tabs().tabs)
      out += (out.empty() ? "" : " ") + std::to_string(tab.tag) + (tab.notice ? "!" : "");
    return out;
  }
  std::vector<std::int32_t> sectionTabs() { return api().sectionTabs(); }
  double scrolled() { return api().scrolled(); }
  double headerTop(std::int64_t section) { return api().headerTop(section); }
  double maxScroll() { return api().maxScroll(); }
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
  void scrollTo(double y) { api().scrollTo(y); }

  std::shared_ptr<Page> page;
  std::shared_ptr<NSWindow> window;
  std::vector<NSLayoutConstraint> unevaluated;
};

// Everything on, backgrounds in three categories: enough to scroll.
inline const EffectsPageAnswers kEverySection = {{"IsVideoVirtualBkgndEnabled", 1}, {"IsFaceMakeupEnabled", 1},
                                                 {"CanSupportFaceMakeup", 1},       {"IsStudioEffectsEnabled", 1},
                                                 {"Is3DAvatarEnabled", 1},          {"IsAnimal3DAvatarEnabled", 1},
                                                 {"CanSupport3DAvatarEffect", 1}};
