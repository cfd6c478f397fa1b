/*
 * Keeps a simulated list of virtual backgrounds that can be searched, extended and trimmed. The
 * list holds the records, while ready, downloading and failed marks are sets of paths beside it,
 * so an item's path ties the two together. Adding an image or video ends in add(), which lists the
 * record and marks it ready at once. A download only sets the downloading mark;
 * egret_controls::finishVirtualBackgroundDownload later turns it into ready or failed.
 */
#include <algorithm>
#include <filesystem>

#include "Egret/Egret+Internal.h"
#include "Egret/VLConfHelper.h"

using namespace vl_egret;

namespace {

// The listed backgrounds, with the paths whose original is present, being
// downloaded or whose download failed.
class SimulatedVirtualBkgndAPI : public IBskVirtualBkgndAPI {
 public:
  int Prepare() override {
    state().call("VB Prepare");
    return 1;
  }
  std::int32_t GetVirtualBkgndCount() override {
    std::lock_guard lock(state().mutex);
    // A seeded count wins over the real size, but GetVirtualBkgndAt still checks the real list: a
    // seeded 5 with 2 items gives null from index 2 on.
    if (auto it = state().answers.find("GetVirtualBkgndCount"); it != state().answers.end())
      return static_cast<std::int32_t>(it->second);
    return static_cast<std::int32_t>(state().backgrounds.size());
  }
  const Item* GetVirtualBkgndAt(std::int32_t index) override {
    std::lock_guard lock(state().mutex);
    if (index < 0 || static_cast<std::size_t>(index) >= state().backgrounds.size()) return nullptr;
    return &state().backgrounds[static_cast<std::size_t>(index)];
  }
  const Item* FindVirtualBkgndByGUID(const Bsk::CStringT<char>& guid) override {
    // An empty guid finds nothing; without the check it would match the first record that has no
    // guid.
    return find([&](const Item& item) { return !guid.IsEmpty() && item.guid == guid; });
  }
  const Item* FindVirtualBkgndByPath(const Bsk::CStringT<char>& path) override {
    return find([&](const Item& item) { return !path.IsEmpty() && item.path == path; });
  }
  int RemoveVirtualBkgnd(const Bsk::CStringT<char>& path) override {
    state().call("RemoveVirtualBkgnd", path);
    if (state().answer("RemoveVirtualBkgnd", 1) != 1) return 0;
    std::lock_guard lock(state().mutex);
    auto& list = state().backgrounds;
    // Takes out the first record with this path. The path's marks in the ready, downloading and
    // failed sets stay.
    auto it = std::find_if(list.begin(), list.end(), [&](const Item& item) { return item.path == path; });
    if (it == list.end()) return 0;
    list.erase(it);
    return 1;
  }
  int IsVirtualBkgndReady(const Item& item) override { return has(state().vbReady, item); }
  int IsDownloadingVirtualBkgnd(const Item& item) override { return has(state().vbDownloading, item); }
  int IsDownloadVirtualBkgndFailed(const Item& item) override { return has(state().vbFailed, item); }
  int DownloadVirtualBkgnd(const Item& item) override {
    state().call("DownloadVirtualBkgnd", item.path);
    if (state().answer("DownloadVirtualBkgnd", 1) != 1) return 0;
    std::lock_guard lock(state().mutex);
    // The mark stays until the download is finished through egret_controls or the state is reset.
    // Asking twice changes nothing, as the paths form a set.
    state().vbDownloading.insert(item.path.str());
    return 1;
  }
  const Item* FindVirtualBkgndBySHA256(const Bsk::CStringT<char>& sha256) override {
    std::lock_guard lock(state().mutex);
    // A hash whose path isn't listed doesn't end the search, so another path with the same hash
    // can still answer.
    for (const auto& [path, sha] : state().vbSHA256)
      if (!sha256.IsEmpty() && sha == sha256.str())
        for (const auto& item : state().backgrounds)
          if (item.path.str() == path) return &item;
    return nullptr;
  }
  const Item* AddVirtualBkgndImage(const Bsk::CStringT<char>& path, const Bsk::CStringT<char>& name, bool copy,
                                   const Bsk::CStringT<char>& text, std::int32_t kind,
                                   const Bsk::CStringT<char>& eventID, std::int32_t reserved, bool isVBGen) override {
    // Only path and name reach the record; the remaining arguments are just logged.
    state().call("AddVirtualBkgndImage", path, name, copy, text, kind, eventID, reserved, isVBGen);
    return add(path, name.str(), 1);
  }
  const Item* AddVirtualBkgndVideo(const Bsk::CStringT<char>& path) override {
    state().call("AddVirtualBkgndVideo", path);
    // A video has no name argument, so the file name without its extension serves:
    // "clips/beach.mp4" gives "beach". Images are added as type 1, videos as type 2.
    return add(path, std::filesystem::path(path.str()).stem().string(), 2);
  }

 private:
  // Refused when "AddVirtualBkgnd" (or "AddVirtualBkgnd <name>") answers 0; the record gets a new id.
  const Item* add(const Bsk::CStringT<char>& path, const std::string& name, std::uint32_t type) {
    // Any answer but 1 refuses, not just 0. The second key lets one background fail by name, as in
    // "AddVirtualBkgnd beach", while others are accepted.
    if (state().answer("AddVirtualBkgnd", 1) != 1 || state().answer("AddVirtualBkgnd " + name, 1) != 1) return nullptr;
    std::lock_guard lock(state().mutex);
    Item item;
    item.name = name;
    item.path = path;
    // The counter goes up before use, so the first id is "added-1". Removing a background doesn't
    // lower it, which keeps ids from repeating until reset() sets it back to 0.
    item.guid = "added-" + std::to_string(++state().vbAdded);
    item.type = type;
    state().backgrounds.push_back(item);
    state().vbReady.insert(path.str());
    // Points into the vector, which may move its items when it next grows; don't keep the pointer
    // across another add or a removal.
    return &state().backgrounds.back();
  }
  template <class F>
  const Item* find(F&& matches) {
    // The predicate runs with the lock held, so it should do no more than compare fields.
    std::lock_guard lock(state().mutex);
    for (const auto& item : state().backgrounds)
      if (matches(item)) return &item;
    return nullptr;
  }
  int has(const std::set<std::string>& paths, const Item& item) {
    std::lock_guard lock(state().mutex);
    return paths.count(item.path.str()) ? 1 : 0;
  }
};

}  // namespace

IBskVirtualBkgndAPI* VLConfHelper::getVBApi() {
  return handOut<IBskVirtualBkgndAPI, SimulatedVirtualBkgndAPI>("IBskVirtualBkgndAPI");
}
