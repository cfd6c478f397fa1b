#pragma once

#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "CoreGraphics/CGImage.h"
#include "ImageIO/ImageIOBitmap.h"

#include "ps/IPSRenderMgr.h"
#include "ps/SimInterface.h"

namespace ps {

// One simulated preview: what was set on it is recorded; the picked colour
// is whatever a test put under every point.
class SimRender : public IPSRender {
 public:
  SimRender(SimState& state, std::int32_t id, void* view) : state_(state), id_(id), view_(view) {}
  std::int32_t GetRenderID() override { return id_; }
  void SetAspectMode(std::int32_t mode) override { state_.call("Render SetAspectMode", id_, mode); }
  void SetMirrorStrategy(std::int32_t strategy) override { state_.call("Render SetMirrorStrategy", id_, strategy); }
  void Notify(std::int32_t notification, std::int32_t first, std::int32_t second) override {
    state_.call("Render Notify", id_, notification, first, second);
  }
  void EnterPickColorMode() override { picking_ = true; }
  void LeavePickColorMode() override { picking_ = false; }
  int IsInPickColorMode() override { return picking_ ? 1 : 0; }
  void GetPickColor(PickColor& color, float x, float y) override {
    state_.call("Render GetPickColor", id_, color.color.red, x, y);
    color = picked_;
  }
  void setPickedColor(PickColor color) { picked_ = color; }
  void* GetView() override { return view_; }
  int IsVideoSourceActive() override { return sourceActive_ ? 1 : 0; }
  void setVideoSourceActive(bool active) { sourceActive_ = active; }
  // The picture a test gave the render, as a new image; 0 without one. A
  // refusal hands out nothing.
  int Snapshot(void** picture) override {
    state_.call("Render Snapshot", id_);
    std::lock_guard lock(snapshotMutex_);
    auto answer = static_cast<int>(state_.answer("Snapshot", snapshot_.has_value()));
    if (answer == 1 && snapshot_ && picture) *picture = CGImageCreateWithBitmap(*snapshot_);
    return answer;
  }
  void setSnapshot(std::optional<ImageIOBitmap> picture) {
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = std::move(picture);
  }

 private:
  SimState& state_;
  std::int32_t id_;
  void* view_;
  std::atomic<bool> sourceActive_{false};
  std::atomic<bool> picking_{false};
  PickColor picked_;
  std::mutex snapshotMutex_;
  std::optional<ImageIOBitmap> snapshot_;
};

// Renders by view, numbered from 1 in the order they were made.
class SimRenderMgr : public SimInterface<IPSRenderMgr, IPSRenderMgrSink> {
 public:
  explicit SimRenderMgr(SimState& state) : SimInterface("IPSRenderMgr", state) {}

  void SetVideoWindowRenderType(std::int32_t type) override { state_.call("SetVideoWindowRenderType", type); }
  IPSRender* CreateVideoWindowRender(void* view) override {
    std::lock_guard lock(mutex_);
    auto& render = renders_[view];
    if (!render) render = std::make_unique<SimRender>(state_, ++lastID_, view);
    state_.call("CreateVideoWindowRender", render->GetRenderID());
    return render.get();
  }
  IPSRender* GetVideoWindowRender(void* view) override {
    if (!state_.isAvailable("IPSRender")) return nullptr;
    std::lock_guard lock(mutex_);
    auto it = renders_.find(view);
    return it == renders_.end() ? nullptr : it->second.get();
  }
  void ReleaseVideoWindowRender(void* view) override {
    std::lock_guard lock(mutex_);
    renders_.erase(view);
  }
  void StartPreview(std::int32_t renderID, const PSPreviewRequest& r) override {
    state_.call("StartPreview", renderID, r.scene, r.kind, r.text, r.immersive, r.frameSize);
  }
  void StopPreview(std::int32_t renderID) override { state_.call("StopPreview", renderID); }

  std::uint32_t GetRenderCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(renders_.size());
  }
  IPSRender* GetRenderAt(std::uint32_t index) override {
    std::lock_guard lock(mutex_);
    std::map<std::int32_t, SimRender*> byID;
    for (auto& [view, render] : renders_) byID[render->GetRenderID()] = render.get();
    if (index >= byID.size()) return nullptr;
    return std::next(byID.begin(), index)->second;
  }

  SimRender* renderOf(void* view) {
    std::lock_guard lock(mutex_);
    auto it = renders_.find(view);
    return it == renders_.end() ? nullptr : it->second.get();
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    renders_.clear();
    lastID_ = 0;
  }

 private:
  std::mutex mutex_;
  std::map<void*, std::unique_ptr<SimRender>> renders_;
  std::int32_t lastID_ = 0;
};

}  // namespace ps
