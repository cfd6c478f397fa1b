#pragma once

#include <memory>
#include <vector>

#include "Starling/VLContentCollectionView.h"
#include "VirtualEffects/Model/VLVirtualEffectsSection.h"

// The studio rows of a page between the group's head and footer: eyebrows,
// eyebrow colours, moustache, moustache colours, lip. The colour rows come
// only while they are enabled. Rows are made once, with the page's
// collection view.
template <class Copy>
class VLStudioEffectsGroup {
 public:
  using Section = std::shared_ptr<VLVirtualEffectsSection>;

  void appendTo(std::vector<Section>& sections, const std::shared_ptr<VLContentCollectionView>& view,
                std::int64_t scene) {
    if (!eyebrows_) make(view);
    eyebrows_->setScene(scene);
    eyebrowColors_->setScene(scene);
    moustache_->setScene(scene);
    moustacheColors_->setScene(scene);
    lip_->setScene(scene);
    appendRow(sections, eyebrows_, eyebrowColors_);
    appendRow(sections, moustache_, moustacheColors_);
    lip_->reloadData();
    sections.push_back(lip_);
  }

  // Eyebrows, moustache, then lip; NO before the rows are made.
  bool needCheckPinhole() const {
    if (!eyebrows_) return false;
    return eyebrows_->needCheckPinhole() || moustache_->needCheckPinhole() || lip_->needCheckPinhole();
  }

  const std::shared_ptr<typename Copy::Eyebrows>& eyebrows() const { return eyebrows_; }
  const std::shared_ptr<typename Copy::EyebrowColors>& eyebrowColors() const { return eyebrowColors_; }
  const std::shared_ptr<typename Copy::Moustache>& moustache() const { return moustache_; }
  const std::shared_ptr<typename Copy::MoustacheColors>& moustacheColors() const { return moustacheColors_; }
  const std::shared_ptr<typename Copy::Lip>& lip() const { return lip_; }

 private:
  void make(const std::shared_ptr<VLContentCollectionView>& view) {
    eyebrows_ = Copy::Eyebrows::create(view);
    eyebrowColors_ = Copy::EyebrowColors::create(view);
    moustache_ = Copy::Moustache::create(view);
    moustacheColors_ = Copy::MoustacheColors::create(view);
    lip_ = Copy::Lip::create(view);
  }
  template <class Style, class Colors>
  static void appendRow(std::vector<Section>& sections, const Style& style, const Colors& colors) {
    style->reloadData();
    sections.push_back(style);
    if (!colors->enable()) return;
    colors->reloadData();
    sections.push_back(colors);
  }

  std::shared_ptr<typename Copy::Eyebrows> eyebrows_;
  std::shared_ptr<typename Copy::EyebrowColors> eyebrowColors_;
  std::shared_ptr<typename Copy::Moustache> moustache_;
  std::shared_ptr<typename Copy::MoustacheColors> moustacheColors_;
  std::shared_ptr<typename Copy::Lip> lip_;
};
