/*
 * Declares the simulated photorealistic avatar service, which sits between the interface its
 * callers use and a generic store that tests fill through store(). The store does not know the
 * service's avatar type, so StoreTraits tells it how to read an id and build an item. Queries the
 * store has no data for go through asked(), which relies on seeded answers alone.
 */
#pragma once

#include <string>
#include <vector>

#include "Plover/RealisticAvatarStore.h"
#include "ps/IPSVideoPhotorealisticAvatarConfig.h"
#include "ps/SimInterface.h"

namespace ps {

// The user's photorealistic avatars and the garments as a seed gives them.
// Every request is recorded; each answers what the state says unless a test
// seeded another answer under the request's name.
class SimVideoPhotorealisticAvatarConfig
    : public SimInterface<IPSVideoPhotorealisticAvatarConfig, IPSVideoPhotorealisticAvatarConfigSink> {
 public:
  // Everything RealisticAvatarStore needs to know about this service's avatar type is given here,
  // so the store itself can stay free of it.
  struct StoreTraits {
    using Avatar = PSPhotorealisticAvatarItem;
    using Id = AvatarId;
    static AvatarId id(const Avatar& a) { return a.avatarId; }
    // The braces fill PSPhotorealisticAvatarItem by position, so the order of id, state and
    // thumbnail has to match the order of its fields.
    static Avatar make(AvatarId id, std::int32_t state, const std::string& thumbnail) { return {id, state, thumbnail}; }
  };
  using Store = RealisticAvatarStore<StoreTraits>;

  explicit SimVideoPhotorealisticAvatarConfig(SimState& state)
      : SimInterface("IPSVideoPhotorealisticAvatarConfig", state) {}

  int IsPhotorealisticAvatar(const AvatarId& id) override { return asked("IsPhotorealisticAvatar", id); }
  std::int32_t GetPhotorealisticAvatarCount() override;
  // Reads the store directly and leaves nothing in the record, unlike the lookup by id. The
  // pointer belongs to the store, as do those from the other item getters.
  const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarAt(std::uint32_t index) override {
    return store_.avatarAt(index);
  }
  const PSPhotorealisticAvatarItem* GetPhotorealisticAvatarById(const AvatarId& id) override;
  int RemovePhotorealisticAvatar(const AvatarId& id) override;
  int IsPhotorealisticAvatarDataReady(const AvatarId& id) override {
    return asked("IsPhotorealisticAvatarDataReady", id);
  }
  int IsDownloadingPhotorealisticAvatar(const AvatarId& id) override {
    return asked("IsDownloadingPhotorealisticAvatar", id);
  }
  // Nothing is downloaded and the store does not change. The answer is 0 until a test seeds
  // another, and a later IsDownloadingPhotorealisticAvatar has to be seeded separately.
  int DownloadPhotorealisticAvatar(const AvatarId& id) override { return asked("DownloadPhotorealisticAvatar", id); }
  int UploadPhotorealisticAvatarPhoto(const Bsk::CStringT<char>& path, std::int64_t style) override;
  int GeneratePhotorealisticAvatar(AvatarId* avatarID, const Bsk::CStringT<char>& fileID) override;
  std::int32_t GetImageModerationStatus() override;
  std::int32_t GetElementCount(std::int32_t category) override;
  const velt_data::PhotorealisticAvatarElement_s* GetElementAt(std::int32_t category, std::int64_t index) override {
    return store_.elementAt(category, index);
  }
  const velt_data::PhotorealisticAvatarElement_s* GetElementById(const velt_data::Custom3DAvatarElementId& id) override;
  int IsGarmentPreviewDownloaded(const velt_data::Custom3DAvatarElementId& id) override;
  int IsGarmentPreviewDownloading(const velt_data::Custom3DAvatarElementId& id) override;
  void DownloadGarmentPreview(const velt_data::Custom3DAvatarElementId& id) override;
  velt_data::PhotorealisticAvatarPreviewConfig GetGarmentPreviewConfig(
      const velt_data::Custom3DAvatarElementId& id) override;
  velt_data::PhotorealisticAvatarPreviewConfig GetDefaultPreviewConfig() override;

  // Test side.
  Store& store() { return store_; }
  // Covers the sinks and the store only. Answers seeded in state_ are not touched here and stay in
  // force until the state itself is reset.
  void reset() {
    sinks_.clear();
    store_.reset();
  }

 private:
  // The query's name is also the key of the seeded answer, so it has to be spelled exactly as the
  // test seeds it. Without a seed the result is 0.
  int asked(const char* query, const AvatarId& id) { return state_.fact(query, 0, id.type, id.index); }

  Store store_;
};

}  // namespace ps
