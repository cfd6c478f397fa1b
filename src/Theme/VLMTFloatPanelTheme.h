/*
 * Holds the float panel's frame pigment and video gap, each readable while another thread replaces
 * it.
 */
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "AppKit/NSGeometry.h"
#include "Foundation/NSObject.h"
#include "Starling/VLThemeName.h"

class VLPigment;

// The float panel: the same for every theme.
class VLMTFloatPanelTheme : public NSObject {
 public:
  static std::shared_ptr<VLMTFloatPanelTheme> themeForName(VLThemeName name);
  void setTheme(const std::shared_ptr<VLMTFloatPanelTheme>& other);

  // The caller gets its own hold on the pigment, which therefore outlives a concurrent setFrame.
  std::shared_ptr<VLPigment> frame() const { return frame_.load(); }
  void setFrame(std::shared_ptr<VLPigment> frame) { frame_.store(std::move(frame)); }
  // Returned by value under the lock, so the four insets come from a single write.
  NSEdgeInsets videoEdgeGap() const {
    std::lock_guard lock(gapMutex_);
    return videoEdgeGap_;
  }
  void setVideoEdgeGap(NSEdgeInsets gap) {
    std::lock_guard lock(gapMutex_);
    videoEdgeGap_ = gap;
  }

 private:
  std::atomic<std::shared_ptr<VLPigment>> frame_;
  // Mutable so that the const getter can lock it.
  mutable std::mutex gapMutex_;
  NSEdgeInsets videoEdgeGap_;
};
