#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "AppKit/NSMutableAttributedString.h"
#include "VirtualEffects/Common/IVLVirtualEffectsMgrBase.h"
#include "VirtualEffects/Common/VLVirtualEffectsItemModelBase.h"
#include "VirtualEffects/Model/VLVirtualEffectsVBTile.h"

// A background entry as the Backgrounds tiles read it, every field set by
// the test.
class FakeVBModel : public VLVECollectionItemModel, public VLVirtualEffectsVBTile {
 public:
  FakeVBModel(std::int64_t itemType, std::string name, std::string path = "")
      : itemType_(itemType), path_(std::move(path)) {
    setName(std::move(name));
  }
  std::int64_t vbItemType() const override { return itemType_; }
  const std::string& vbPath() const override { return path_; }
  // Derived from the path, so the two cannot disagree: an entry built with the default path ""
  // answers false.
  bool hasVBPath() const override { return !path_.empty(); }
  const std::string& vbGuid() const override { return guid_; }
  bool vbIsEffective() const override { return false; }
  bool vbShowDisable() const override { return showDisable(); }
  bool vbShowError() const override { return showError(); }
  void setVBSelected(bool selected) override { setIsSelected(selected); }
  // Does nothing, so the states a test has set on the model stay as they were.
  void applyRecordState(bool, bool, bool) override {}
  bool vbNeedCopy() const override { return false; }
  void setVBNeedCopy(bool) override {}
  // A tip needs both a non-empty reason and somewhere to put the link; otherwise the result is
  // nullopt and *url is left untouched. With unsupported = "Old CPU" the text is "Old CPU ", the
  // space included.
  std::optional<NSMutableAttributedString> vbUnsupportTip(std::string* url) const override {
    if (unsupported.empty() || !url) return std::nullopt;
    *url = "https://support.example/requirements";
    return NSMutableAttributedString(unsupported + " ", NSStringAttributes{});
  }
  std::string unsupported;

 private:
  std::int64_t itemType_;
  std::string path_, guid_;
};

// The manager answers the tiles ask, as the test sets them.
class FakeTileManager : public IVLVirtualEffectsMgrBase {
 public:
  void closeVirtualEffectsWindow() override {}
  bool isImmersiveDisableVB() override { return immersive; }
  bool isDynamicVideoVirtualBkgndEnabled() override { return dynamicVideo; }
  bool vbSettingIsUseSmartVB() override { return smart; }
  bool isSupportSmartVirtualBackgroundVideo() override { return smartVideo; }
  bool isSupportGreenVirtualBackgroundVideo() override { return greenVideo; }
  // The chain has to name each flag declared below, or a value left out would carry over past a
  // reset.
  void reset() { immersive = dynamicVideo = smart = smartVideo = greenVideo = false; }
  bool immersive = false, dynamicVideo = false, smart = false, smartVideo = false, greenVideo = false;
};
