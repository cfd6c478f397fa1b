#pragma once

// The flow's appearance step (1) and outfit step (6) on screen: its cards or
// tiles clicked by name or place, arrow keys and Tab, and what it shows.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Starling/StarlingColor.h"
#include "testing/Realistic/RealisticAvatarStepTestApi.h"

namespace velt_testing {

template <class Copy>
class RAChooseStepTestApi {
 public:
  using Steps = RealisticAvatarStepTestApi<Copy>;
  using Choose = typename Copy::Pack::ChooseAvatar;
  using Outfit = typename Copy::Pack::ChooseOutfit;
  using Answer = Result<RAChooseState>;

  RAChooseStepTestApi() {
    if ((choose_ = Steps::template onScreen<Choose>())) {
      window_ = choose_->view()->window();
    } else if ((outfit_ = Steps::template onScreen<Outfit>())) {
      window_ = outfit_->view()->window();
    }
  }
  // 1 or 6; 0 when neither is on screen.
  int step() const { return choose_ ? 1 : outfit_ ? 6 : 0; }

  Answer state() {
    if (!step()) return none();
    Steps::layOut(window_);
    return read();
  }

  // Step 1: Realistic, Stylized, Cartoon, Continue; step 6: "Create avatar".
  Answer click(const std::string& name) {
    if (!step()) return none();
    if (choose_) {
      std::shared_ptr<VLButton> button = name == "Realistic"  ? choose_->realisticButton()
                                         : name == "Stylized" ? choose_->stylizedButton()
                                         : name == "Cartoon"  ? choose_->cartoonButton()
                                         : name == "Continue" ? choose_->continueButton()
                                                              : nullptr;
      if (!button) return Answer::refused("no control " + name + " on step 1");
      if (button->isHidden()) return Answer::refused(name + " is not shown");
      button->performClick();
    } else if (name == "Create avatar") {
      outfit_->createAvatarButton()->performClick();
    } else {
      return Answer::refused("no control " + name + " on step 6");
    }
    return state();
  }

  // left, right, up, down or tab, in the step's window.
  Answer key(const std::string& name) {
    if (!step()) return none();
    std::uint16_t code = name == "left"    ? kKeyLeft
                         : name == "right" ? kKeyRight
                         : name == "down"  ? kKeyDown
                         : name == "up"    ? kKeyUp
                                           : 0;
    if (name == "tab")
      Steps::tab(*window_);
    else if (code)
      window_->sendKeyDown(code);
    else
      return Answer::refused("no key " + name);
    return state();
  }

  // The outfit step's tile n (from 1), scrolled to first as a user does.
  Answer pickOutfit(long n) {
    if (!step()) return none();
    if (!outfit_) return Answer::refused("the outfit tiles are on step 6");
    if (n < 1 || n > outfit_->collectionView()->numberOfItemsInSection(0))
      return Answer::refused("no tile " + std::to_string(n));
    auto content = std::dynamic_pointer_cast<VLContentCollectionViewItem>(outfitTile(n - 1, true));
    if (!content) return Answer::refused("no tile " + std::to_string(n));
    // Held while the row is remade under it.
    content->setVLSelectedWithSelectableCheck(true);
    // The strip read once as the click leaves it (its tiles draw), then laid out.
    read();
    return state();
  }

 private:
  static Answer none() { return Answer::refused("no step 1 or 6 is shown"); }

  RAChooseState read() { return choose_ ? readChoose() : readOutfit(); }

  RAChooseState readChoose() {
    auto& page = *choose_;
    auto first = window_->firstResponder();
    auto card = [&](const char* name, const std::shared_ptr<VLButton>& button, const std::shared_ptr<VLBaseView>& veil,
                    const std::shared_ptr<NSProgressIndicator>& spinner) {
      return RAChooseCard{name,
                          !button->isHidden(),
                          button->isEnabled(),
                          button->isSelected(),
                          veil && !veil->isHidden(),
                          spinner && spinner->isAnimating(),
                          first == button,
                          button->accessibilityLabel(),
                          button->accessibilityValue().value_or(-1)};
    };
    RAChooseState s;
    s.step = 1;
    s.copy = Copy::kCopy;
    s.cards = {card("Realistic", page.realisticButton(), page.realisticLoadingOverlay(), page.realisticIndicator()),
               card("Stylized", page.stylizedButton(), page.stylizedLoadingOverlay(), page.stylizedIndicator()),
               card("Cartoon", page.cartoonButton(), nullptr, nullptr)};
    s.descriptionShown = !page.descriptionLabel()->isHidden();
    s.description = page.descriptionLabel()->stringValue();
    s.continueEnabled = page.continueButton()->isEnabled();
    return s;
  }

  // The strip's tile: the one made, else one the data source makes for the
  // place as the strip would (the window alone is not laid out by a host,
  // so its strip shows none); a click first scrolls the strip to it.
  std::shared_ptr<NSCollectionViewItem> outfitTile(std::int64_t i, bool scrollTo) {
    auto& row = *outfit_->collectionView();
    if (auto made = row.itemAtIndexPath({0, i})) return made;
    if (scrollTo) row.scrollToItemsAtIndexPaths({{0, i}}, NSCollectionViewScrollPositionNearestVerticalEdge);
    if (auto made = row.itemAtIndexPath({0, i})) return made;
    return outfit_->collectionViewItemForRepresentedObjectAtIndexPath(row, {0, i});
  }

  RAChooseState readOutfit() {
    auto& page = *outfit_;
    RAChooseState s;
    s.step = 6;
    s.copy = Copy::kCopy;
    auto& row = *page.collectionView();
    for (std::int64_t i = 0; i < row.numberOfItemsInSection(0); ++i) {
      auto item = outfitTile(i, false);
      const auto& model = page.dataSource()[static_cast<std::size_t>(i)];
      auto tile = std::dynamic_pointer_cast<typename Outfit::Tile>(item);
      if (!tile) continue;
      tile->imageContainerView()->display();
      bool veil = !tile->previewMaskLayer()->hidden && tile->previewMaskLayer()->superlayer;
      s.entries.push_back({tile->vlAccessibilityValue(), model->isSelected(), veil, !tile->usePhotoLabel()->isHidden(),
                           tile->vlAccessibilityPosition()});
    }
    const auto& preview = page.previewImageView();
    s.previewPicture = "none";
    if (preview->image())
      s.previewPicture = preview->image() == page.uploadPhoto()
                             ? "the photo"
                             : std::filesystem::path(preview->image()->name()).filename().string();
    else if (preview->layer().backgroundColor == StarlingColor::vlBlackColor())
      s.previewPicture = "black";
    s.previewVeil = page.previewOverlayView()->superview() && page.previewLoadingSpinner()->isAnimating();
    s.createEnabled = page.createAvatarButton()->isEnabled();
    return s;
  }

  std::shared_ptr<Choose> choose_;
  std::shared_ptr<Outfit> outfit_;
  std::shared_ptr<NSWindow> window_;
};

}  // namespace velt_testing
