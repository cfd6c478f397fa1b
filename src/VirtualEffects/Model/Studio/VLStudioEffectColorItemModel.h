/*
 * Keeps the stored state of one swatch in a plain base class and answers its live questions in a
 * template bound to a process by Copy. Code that only handles swatches, such as a row's save
 * method, can take the base type. The type and index fields are the address sent with each data
 * question, so they must be set before the backend is asked about a style.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AppKit/NSColor.h"
#include "Foundation/NSObject.h"
#include "Starling/VLRouterCenter.h"
#include "Starling/VLUtil.h"
#include "VirtualEffects/Common/VLStudioEffectRecord.h"
#include "VirtualEffects/Model/Studio/VLStudioEffectItemModel.h"

// One round swatch of a colour row. Stored fields start as NO, 0 or nil; the
// disabled state and the style's data are asked of the backend on each read.
class VLStudioEffectColorItemModelBase : public NSObject {
 public:
  const std::optional<NSColor>& color() const { return color_; }
  void setColor(std::optional<NSColor> color) { color_ = std::move(color); }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  bool isSelected() const { return isSelected_; }
  void setIsSelected(bool value) { isSelected_ = value; }
  bool isCustomized() const { return isCustomized_; }
  void setIsCustomized(bool value) { isCustomized_ = value; }
  bool isNone() const { return isNone_; }
  void setIsNone(bool value) { isNone_ = value; }
  std::int32_t type() const { return type_; }
  void setType(std::int32_t type) { type_ = type; }
  std::int32_t index() const { return index_; }
  void setIndex(std::int32_t index) { index_ = index; }

  virtual bool showDisable() const = 0;
  virtual std::string disableTip() const = 0;
  virtual bool dataReady() const = 0;
  virtual bool showDownload() const = 0;
  virtual bool startDownloadData() = 0;

 private:
  std::optional<NSColor> color_;
  std::string name_;
  bool isSelected_ = false;
  bool isCustomized_ = false;
  bool isNone_ = false;
  std::int32_t type_ = 0;
  std::int32_t index_ = 0;
};

template <class Copy>
class VLStudioEffectColorItemModel : public VLStudioEffectColorItemModelBase {
 public:
  // None has no data to load, so it counts as ready without a question to the backend.
  bool dataReady() const override { return isNone() || ask(VLStudioEffectDataQuestion::Ready); }
  bool showDownload() const override { return !isNone() && ask(VLStudioEffectDataQuestion::Downloading); }
  // Unlike the two reads above, this puts a download request to the backend. False means None, no
  // answer or an answer of 0.
  bool startDownloadData() override { return !isNone() && ask(VLStudioEffectDataQuestion::Download); }

  // Every swatch of the row, None included, while an avatar is applied.
  bool showDisable() const override {
    if (Copy::backend().isDeepfakeEffectsDisabled()) return true;
    // With the policy constant false, as in the main process, this line never returns. With it
    // true, a missing video interface leaves the swatch enabled even under an avatar.
    if (Copy::kColorDisableNeedsVideo && !Copy::backend().hasVideoInterface()) return false;
    return avatarOpened();
  }
  std::string disableTip() const override {
    if (Copy::backend().isDeepfakeEffectsDisabled()) return localizedString(kVLStudioEffectDeepfakeTip);
    // None gets no avatar tip although the avatar disables it too; the deepfake tip above still
    // applies to it.
    if (isNone()) return {};
    return avatarOpened() ? localizedString(kVLStudioEffectAvatarTip) : std::string();
  }

 private:
  bool ask(VLStudioEffectDataQuestion question) const {
    auto answer = Copy::backend().askStudioData(question, type(), index());
    // No answer and 0 both read as false; any other number, say 2, reads as true.
    return answer && *answer != 0;
  }
  static bool avatarOpened() {
    auto manager = VLRouterCenter::shared().singletonForProtocol<typename Copy::Manager>();
    // Without a manager in the router, no avatar counts as applied.
    return manager && manager->is3DAvatarOpened();
  }
};
