#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "ps/IPSPersonalWallpaperConfig.h"
#include "ps/SimSinkSet.h"

namespace ps {

// The user's wallpapers over a catalogue of files: each record's image is
// copied from its source into place when downloaded, on the service thread,
// and the sinks then hear status 2 (or the seeded
// "PersonalWallpaperDownloadStatus", 3 for a failure). Seeded answers:
// "PersonalWallpaperAddSink" 0 refuses sinks, "DownloadPersonalWallpaper" 0
// refuses to start, "SetPersonalWallpaperSetting" 0 refuses the setting.
class SimPersonalWallpaperConfig : public IPSPersonalWallpaperConfig {
 public:
  struct Entry {
    PSPersonalWallpaperItem item;
    std::filesystem::path source;  // where a download copies the image from
  };

  explicit SimPersonalWallpaperConfig(SimState& state) : state_(state), sinks_("IPSPersonalWallpaperConfig", state) {}

  bool AddSink(IPSPersonalWallpaperConfigSink* sink) override {
    if (!state_.answer("PersonalWallpaperAddSink", 1)) {
      state_.record("AddSink IPSPersonalWallpaperConfig refused");
      return false;
    }
    sinks_.add(sink);
    return true;
  }
  // Returns once no callback of the sink runs, so the caller may delete it.
  void RemoveSink(IPSPersonalWallpaperConfigSink* sink) override { sinks_.remove(sink); }
  SimSinkSet<IPSPersonalWallpaperConfigSink>& sinks() { return sinks_; }

  std::uint32_t GetPersonalWallpaperCount() override {
    std::lock_guard lock(mutex_);
    return static_cast<std::uint32_t>(entries_.size());
  }
  bool GetPersonalWallpaperAt(std::uint32_t index, PSPersonalWallpaperItem& item) override {
    std::lock_guard lock(mutex_);
    if (index >= entries_.size() || unreadable_ == static_cast<long>(index)) return false;
    item = entries_[index].item;
    return true;
  }
  bool GetPersonalWallpaperByID(const Bsk::CStringT<char>& id, PSPersonalWallpaperItem& item) override {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_)
      if (!id.IsEmpty() && entry.item.id == id) {
        item = entry.item;
        return true;
      }
    return false;
  }
  bool DownloadPersonalWallpaper(const Bsk::CStringT<char>& id) override {
    state_.call("DownloadPersonalWallpaper", id);
    Entry entry;
    if (!find(id, entry) || !state_.answer("DownloadPersonalWallpaper", 1)) return false;
    sinks_.fireLater([this, entry](IPSPersonalWallpaperConfigSink* sink) {
      sink->OnPersonalWallpaperDownloadStatusChanged(entry.item.id, copyIntoPlace(entry));
    });
    return true;
  }
  bool SetPersonalWallpaperSetting(const PSPersonalWallpaperSetting& setting) override {
    state_.call("SetPersonalWallpaperSetting", setting.id, setting.transparency, setting.layoutMode);
    if (!state_.answer("SetPersonalWallpaperSetting", 1)) return false;
    std::lock_guard lock(mutex_);
    setting_ = setting;
    return true;
  }
  PSPersonalWallpaperSetting GetPersonalWallpaperSetting() override {
    std::lock_guard lock(mutex_);
    return setting_;
  }

  // Test and velt-host side.
  void setEntries(std::vector<Entry> entries, PSPersonalWallpaperSetting setting) {
    std::lock_guard lock(mutex_);
    entries_ = std::move(entries);
    setting_ = std::move(setting);
  }
  // The record at the index cannot be read (-1: every record can).
  void setUnreadableIndex(long index) {
    std::lock_guard lock(mutex_);
    unreadable_ = index;
  }
  void reset() {
    sinks_.clear();
    std::lock_guard lock(mutex_);
    entries_.clear();
    setting_ = {};
    unreadable_ = -1;
  }

 private:
  bool find(const Bsk::CStringT<char>& id, Entry& found) {
    std::lock_guard lock(mutex_);
    for (const auto& entry : entries_)
      if (entry.item.id == id) {
        found = entry;
        return true;
      }
    return false;
  }
  MeetingWallpaperDownloadStatus copyIntoPlace(const Entry& entry) {
    auto status = static_cast<MeetingWallpaperDownloadStatus>(
        state_.answer("PersonalWallpaperDownloadStatus", kMeetingWallpaperDownloaded));
    if (status != kMeetingWallpaperDownloaded) return status;
    std::error_code ec;
    std::filesystem::path target = entry.item.path.str();
    if (!target.is_absolute()) return status;  // a record without a place of its own
    std::filesystem::create_directories(target.parent_path(), ec);
    std::filesystem::copy_file(entry.source, target, std::filesystem::copy_options::overwrite_existing, ec);
    return ec ? kMeetingWallpaperDownloadFailed : kMeetingWallpaperDownloaded;
  }

  SimState& state_;
  SimSinkSet<IPSPersonalWallpaperConfigSink> sinks_;
  std::mutex mutex_;
  std::vector<Entry> entries_;
  PSPersonalWallpaperSetting setting_;
  long unreadable_ = -1;
};

}  // namespace ps
