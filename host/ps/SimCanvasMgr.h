/*
 * Simulates a canvas service: canvases are numbered, kept in one map, and handed out as raw
 * pointers, while most operations on them are written to the shared SimState as calls. A root
 * canvas comes from the manager and a sub-canvas from its parent canvas, but both go through the
 * same make and find, which tell them apart by the parent number. Colour, transparency and aspect
 * mode are also kept in the canvas so they read back. Pointers stay good until the manager drops
 * the canvas or resets.
 */
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ps/IPSCanvasMgr.h"
#include "ps/SimState.h"

namespace ps {

// Declared early because a canvas holds a reference to its manager; the two canvas methods that
// call into the manager are defined below it, where its type is complete.
class SimCanvasMgr;

// One simulated canvas, named "canvas N" in the recorded calls. Its handle
// is its number; the manager owns every canvas and may drop one.
class SimCanvas : public IPSCanvas {
 public:
  SimCanvas(SimCanvasMgr& mgr, SimState& state, std::uintptr_t number) : mgr_(mgr), state_(state), number_(number) {}
  void* GetHandle() override { return reinterpret_cast<void*>(number_); }
  IPSCanvas* GetSubCanvas(void* handle) override;
  IPSCanvas* CreateVideoSubCanvas(const PSRect& frame) override { return createSub("CreateVideoSubCanvas", frame); }
  IPSCanvas* CreateShareSubCanvas(const PSRect& frame) override { return createSub("CreateShareSubCanvas", frame); }
  void SetFrame(const PSRect& f) override { call("SetFrame", f.x, f.y, f.width, f.height); }
  int AddPicture(std::int32_t position, std::int32_t option, const PSCanvasPicture& p) override {
    // Only whether an image is present is recorded, not its address, so the recorded text doesn't
    // vary from run to run with memory layout.
    call("AddPicture", position, option, p.image != nullptr, p.format, p.left, p.top, p.right, p.bottom, p.opacity);
    // The answer key has no canvas number, so one seeded "AddPicture" value applies to all
    // canvases; 1 is the fallback.
    return static_cast<int>(state_.answer("AddPicture", 1));
  }
  void RemovePicture(std::int32_t position, std::int32_t option) override { call("RemovePicture", position, option); }
  void BringToTop() override { call("BringToTop"); }
  void BringToBottom() override { call("BringToBottom"); }
  void BringToUpper(std::int32_t steps) override { call("BringToUpper", steps); }
  void BringToLower(std::int32_t steps) override { call("BringToLower", steps); }
  // Stored without being recorded, unlike the transparency and aspect mode setters.
  void SetBackgroundColor(NVQ_MC_DATA_BLOCK_COLOR color) override { background_ = color; }
  NVQ_MC_DATA_BLOCK_COLOR GetBackgroundColor() override { return background_; }
  void SetBackgroundTransparent(bool transparent) override {
    call("SetBackgroundTransparent", transparent);
    transparent_ = transparent;
  }
  int IsBackgroundTransparent() override { return transparent_ ? 1 : 0; }
  void SetAspectMode(std::int32_t mode) override {
    call("SetAspectMode", mode);
    aspectMode_ = mode;
  }
  std::int32_t GetAspectMode() override { return aspectMode_; }
  void Run() override { call("Run"); }
  void Stop() override { call("Stop"); }
  void FreezeRendering() override { call("FreezeRendering"); }
  void ThawRendering() override { call("ThawRendering"); }
  void Redraw() override { call("Redraw"); }
  void Publish() override { call("Publish"); }
  void StopPublish() override { call("StopPublish"); }

 private:
  // Puts the canvas number before the name, so SetFrame on canvas 3 is recorded as "canvas 3
  // SetFrame" with its arguments.
  template <class... Args>
  void call(const std::string& name, const Args&... args) {
    state_.call("canvas " + std::to_string(number_) + " " + name, args...);
  }
  IPSCanvas* createSub(const std::string& name, const PSRect& frame);

  SimCanvasMgr& mgr_;
  SimState& state_;
  std::uintptr_t number_;
  std::atomic<NVQ_MC_DATA_BLOCK_COLOR> background_{0};
  std::atomic<bool> transparent_{false};
  std::atomic<std::int32_t> aspectMode_{0};
};

// Every canvas by number; root canvases are found through the manager,
// sub-canvases through their parent.
class SimCanvasMgr : public IPSCanvasMgr {
 public:
  explicit SimCanvasMgr(SimState& state) : state_(state) {}
  IPSCanvas* CreateRootCanvas(const PSRect& f) override {
    auto* canvas = make(0);
    state_.call("CreateRootCanvas", f.x, f.y, f.width, f.height);
    return canvas;
  }
  IPSCanvas* GetRootCanvas(void* handle) override { return find(handle, 0); }

  // Test side: the service lets go of a canvas; wrappers no longer find it.
  void drop(void* handle) {
    // Destroys the canvas itself, so pointers to it must not be used afterwards. Its sub-canvases
    // have entries of their own and stay in the map.
    std::lock_guard lock(mutex_);
    canvases_.erase(reinterpret_cast<std::uintptr_t>(handle));
  }
  void reset() {
    std::lock_guard lock(mutex_);
    canvases_.clear();
    // Numbering restarts, so the first canvas after a reset is "canvas 1" again and recorded names
    // repeat between tests.
    last_ = 0;
  }

 private:
  friend class SimCanvas;
  struct Entry {
    std::unique_ptr<SimCanvas> canvas;
    std::uintptr_t parent;
  };
  SimCanvas* make(std::uintptr_t parent) {
    std::lock_guard lock(mutex_);
    // Counts up before use, so numbers start at 1. That leaves 0 free to mean "no parent" for root
    // canvases, and a null handle never matches a canvas.
    auto number = ++last_;
    auto& entry = canvases_[number];
    entry.canvas = std::make_unique<SimCanvas>(*this, state_, number);
    entry.parent = parent;
    return entry.canvas.get();
  }
  SimCanvas* find(void* handle, std::uintptr_t parent) {
    std::lock_guard lock(mutex_);
    auto it = canvases_.find(reinterpret_cast<std::uintptr_t>(handle));
    // The parent must match too. If root 1 has sub-canvas 2, GetRootCanvas with handle 2 compares
    // parent 1 with 0 and gives null, while GetSubCanvas on canvas 1 finds it.
    return it == canvases_.end() || it->second.parent != parent ? nullptr : it->second.canvas.get();
  }

  SimState& state_;
  std::mutex mutex_;
  std::map<std::uintptr_t, Entry> canvases_;
  std::uintptr_t last_ = 0;
};

inline IPSCanvas* SimCanvas::GetSubCanvas(void* handle) { return mgr_.find(handle, number_); }

inline IPSCanvas* SimCanvas::createSub(const std::string& name, const PSRect& frame) {
  auto* canvas = mgr_.make(number_);
  // Recorded under the parent's number, not the new one: the first sub-canvas of canvas 1 shows as
  // "canvas 1 CreateVideoSubCanvas".
  call(name, frame.x, frame.y, frame.width, frame.height);
  return canvas;
}

}  // namespace ps
