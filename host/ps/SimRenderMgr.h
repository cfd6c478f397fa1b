#pragma once

#include <atomic>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "AppKit/NSView.h"
#include "CoreGraphics/CGImage.h"
#include "ImageIO/ImageIO.h"
#include "ImageIO/ImageIOBitmap.h"

#include "AppKit/NSBitmapImageRep.h"
#include "Plover/Custom3DAvatarPicture.h"
#include "Plover/Custom3DAvatarPreviewState.h"
#include "ps/IPSRenderMgr.h"
#include "ps/SimInterface.h"

namespace ps {

// What feeds a started preview: the camera the scene used when it started,
// or none when no camera was listed.
class SimVideoSource : public IPSVideoSource {
 public:
  const PSVideoDevice* GetVideoDevice() override {
    std::lock_guard lock(mutex_);
    return camera_ ? &*camera_ : nullptr;
  }
  std::string cameraID() {
    std::lock_guard lock(mutex_);
    return camera_ ? camera_->deviceID.str() : std::string();
  }
  void setCamera(std::optional<PSVideoDevice> camera) {
    std::lock_guard lock(mutex_);
    camera_ = std::move(camera);
  }

 private:
  std::mutex mutex_;
  std::optional<PSVideoDevice> camera_;
};

// The pictures the cameras show, by camera id (real images through ImageIO).
class SimCameraFrames {
 public:
  bool set(const std::string& cameraID, const std::string& imagePath) {
    auto bitmap = ImageIOReadFile(imagePath);
    if (!bitmap || bitmap->isEmpty()) return false;
    std::lock_guard lock(mutex_);
    frames_[cameraID] = std::move(*bitmap);
    return true;
  }
  // The camera's picture stretched over width x height, at a point from the top left.
  std::optional<std::uint32_t> pixelUnder(const std::string& cameraID, double x, double y, double width,
                                          double height) {
    std::lock_guard lock(mutex_);
    auto it = frames_.find(cameraID);
    if (it == frames_.end()) return std::nullopt;
    return it->second.pixelUnder(x, y, width, height);
  }
  // The camera's whole picture; none when it shows none.
  std::optional<ImageIOBitmap> frame(const std::string& cameraID) {
    std::lock_guard lock(mutex_);
    auto it = frames_.find(cameraID);
    if (it == frames_.end()) return std::nullopt;
    return it->second;
  }
  void clear() {
    std::lock_guard lock(mutex_);
    frames_.clear();
  }

 private:
  std::mutex mutex_;
  std::map<std::string, ImageIOBitmap> frames_;
};

// One simulated preview: what was set on it is recorded; a started one
// shows its camera's picture stretched over its view, which is where its
// colours are picked.
class SimRender : public IPSRender {
 public:
  SimRender(SimState& state, SimCameraFrames& frames, std::int32_t id, void* view)
      : state_(state), frames_(frames), id_(id), view_(view) {}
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
    auto camera = fed_ ? source_.cameraID() : std::string();
    if (camera.empty()) return;
    auto* view = static_cast<NSView*>(view_);
    NSSize size = view ? view->bounds().size : NSSize{};
    auto pixel = frames_.pixelUnder(camera, x, y, size.width, size.height);
    if (!pixel) return;
    color.color = {*pixel >> 24, *pixel >> 16 & 0xFF, *pixel >> 8 & 0xFF, *pixel & 0xFF};
  }
  IPSVideoSource* GetVideoSource() override { return fed_ ? &source_ : nullptr; }
  // A start feeds the render from a camera (none: a source without one); a stop leaves it unfed.
  void feed(std::optional<PSVideoDevice> camera) {
    source_.setCamera(std::move(camera));
    fed_ = true;
  }
  void unfeed() { fed_ = false; }
  void* GetView() override { return view_; }
  int IsVideoSourceActive() override { return sourceActive_ ? 1 : 0; }
  void setVideoSourceActive(bool active) { sourceActive_ = active; }
  // The picture a test gave the render, else the picture of the camera it
  // is fed from, as a new image; 0 without one. A refusal hands out nothing.
  int Snapshot(void** picture) override {
    state_.call("Render Snapshot", id_);
    std::lock_guard lock(snapshotMutex_);
    // Chosen before any copy: the image made is the one copy.
    std::optional<ImageIOBitmap> fedFrame;
    if (!snapshot_ && fed_) fedFrame = frames_.frame(source_.cameraID());
    const auto& still = snapshot_ ? snapshot_ : fedFrame;
    auto answer = static_cast<int>(state_.answer("Snapshot", still.has_value()));
    if (answer == 1 && still && picture) *picture = CGImageCreateWithBitmap(*still);
    return answer;
  }
  void setSnapshot(std::optional<ImageIOBitmap> picture) {
    std::lock_guard lock(snapshotMutex_);
    snapshot_ = std::move(picture);
  }

 private:
  SimState& state_;
  SimCameraFrames& frames_;
  std::int32_t id_;
  void* view_;
  std::atomic<bool> sourceActive_{false};
  std::atomic<bool> picking_{false};
  SimVideoSource source_;
  std::atomic<bool> fed_{false};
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
    if (!render) render = std::make_unique<SimRender>(state_, frames_, ++lastID_, view);
    state_.call("CreateVideoWindowRender", render->GetRenderID());
    return render.get();
  }
  IPSRender* GetVideoWindowRender(void* view) override {
    if (!state_.isAvailable("IPSRender")) return nullptr;
    std::lock_guard lock(mutex_);
    auto it = renders_.find(view);
    return it == renders_.end() ? nullptr : it->second.get();
  }
  // Recorded with the released render's id, 0 when the view had none.
  void ReleaseVideoWindowRender(void* view) override {
    std::int32_t id = 0;
    {
      std::lock_guard lock(mutex_);
      auto it = renders_.find(view);
      if (it != renders_.end()) id = it->second->GetRenderID(), renders_.erase(it);
    }
    {
      std::lock_guard lock(mutex_);
      auto avatar = avatarPreviews_.find(view);
      if (avatar != avatarPreviews_.end()) avatar->second.renderBound = false;
    }
    state_.call("ReleaseVideoWindowRender", id);
  }
  // Calls name the view by its address's place among the previews seen;
  // the avatar's content stays out of the log (counts only).
  void StartCustom3dAvatarPreview(void* view) override {
    state_.call("StartCustom3dAvatarPreview", previewNumber(view));
    std::lock_guard lock(mutex_);
    auto& preview = avatarPreviews_[view];
    preview.running = preview.renderBound = true;
  }
  void StopCustom3dAvatarPreview(void* view) override {
    state_.call("StopCustom3dAvatarPreview", previewNumber(view));
    std::lock_guard lock(mutex_);
    avatarPreviews_[view].running = false;
  }
  void ApplyCustom3dAvatarPreview(void* view, const velt_data::Custom3DAvatarComponent& component) override {
    state_.call("ApplyCustom3dAvatarPreview", previewNumber(view), static_cast<std::int64_t>(component.elements.size()),
                static_cast<std::int64_t>(component.colors.size()),
                static_cast<std::int64_t>(component.effects.size()));
    std::lock_guard lock(mutex_);
    auto& preview = avatarPreviews_[view];
    preview.component = component;
    ++preview.applies;
  }
  void SetCustom3dAvatarPreviewEditingCategory(void* view, std::int32_t category) override {
    state_.call("SetCustom3dAvatarPreviewEditingCategory", previewNumber(view), category);
    std::lock_guard lock(mutex_);
    avatarPreviews_[view].category = category;
  }
  // The look last applied, drawn at the size; nothing while the preview does not run.
  void SnapshotCustom3dAvatarPreview(void* view, std::shared_ptr<NSImageRep>& image, std::int32_t option,
                                     std::int32_t width, std::int32_t height) override {
    state_.call("SnapshotCustom3dAvatarPreview", previewNumber(view), option, width, height);
    std::lock_guard lock(mutex_);
    auto it = avatarPreviews_.find(view);
    if (it == avatarPreviews_.end() || !it->second.running || width <= 0 || height <= 0) return;
    image = std::make_shared<NSBitmapImageRep>(
        velt_data::drawCustom3DAvatarComponent(it->second.component.value_or(velt_data::Custom3DAvatarComponent{}),
                                               static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)));
  }
  std::optional<velt_data::Custom3DAvatarPreviewState> avatarPreview(const void* view) {
    std::lock_guard lock(mutex_);
    auto it = avatarPreviews_.find(const_cast<void*>(view));
    if (it == avatarPreviews_.end()) return std::nullopt;
    return it->second;
  }
  void StartPreview(std::int32_t renderID, const PSPreviewRequest& r) override {
    state_.call("StartPreview", renderID, r.scene, r.kind, r.text, r.immersive, r.frameSize);
    auto camera = sceneCamera_ ? sceneCamera_() : std::nullopt;
    std::lock_guard lock(mutex_);
    if (auto* render = renderWithIDLocked(renderID)) render->feed(std::move(camera));
  }
  void StopPreview(std::int32_t renderID) override {
    state_.call("StopPreview", renderID);
    std::lock_guard lock(mutex_);
    if (auto* render = renderWithIDLocked(renderID)) render->unfeed();
  }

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
  // The camera a preview started now shows; set once by the service.
  void setSceneCamera(std::function<std::optional<PSVideoDevice>()> camera) { sceneCamera_ = std::move(camera); }
  SimCameraFrames& cameraFrames() { return frames_; }
  void reset() {
    sinks_.clear();
    frames_.clear();
    std::lock_guard lock(mutex_);
    renders_.clear();
    lastID_ = 0;
    avatarPreviews_.clear();
    previewNumbers_.clear();
  }

 private:
  SimRender* renderWithIDLocked(std::int32_t renderID) {
    for (auto& [view, render] : renders_)
      if (render->GetRenderID() == renderID) return render.get();
    return nullptr;
  }

  // 1 for the first view seen.
  int previewNumber(void* view) {
    std::lock_guard lock(mutex_);
    auto [it, added] = previewNumbers_.emplace(view, static_cast<int>(previewNumbers_.size()) + 1);
    (void)added;
    return it->second;
  }

  std::map<void*, velt_data::Custom3DAvatarPreviewState> avatarPreviews_;
  std::map<void*, int> previewNumbers_;
  std::function<std::optional<PSVideoDevice>()> sceneCamera_;
  SimCameraFrames frames_;
  std::mutex mutex_;
  std::map<void*, std::unique_ptr<SimRender>> renders_;
  std::int32_t lastID_ = 0;
};

}  // namespace ps
