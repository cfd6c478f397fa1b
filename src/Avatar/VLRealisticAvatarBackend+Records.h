/*
 * Translates between each process's service records and the backend's plain forms. The neutral()
 * overloads copy values and strings out, so the results outlive the service's records, and
 * neutralOrNone() adds the null case. The native() overloads go the other way and write to an out
 * parameter, because C++ cannot overload on return type alone; nativeOf() wraps them for callers
 * who want a value.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "Avatar/VLRealisticAvatarBackend.h"
#include "Egret/BskVideoEffects.h"
#include "Egret/IBskVideoPhotorealisticAvatarDataMgr.h"
#include "ps/PSTypes.h"

// Each process's records in the backend's forms, and back: what the facades
// convert with, once in each direction.
namespace vl_realistic {
inline VLRAAvatarId neutral(const AvatarId& id) { return {id.type, id.index}; }
inline VLRAAvatarId neutral(const ps::AvatarId& id) { return {id.type, id.index}; }
inline VLRAAvatarSetting neutral(const Bsk3DAvatarSetting& s) { return {{s.type, s.index}, s.value}; }
// This record has no third value, so 0 stands in, and native() drops it on the way back: {{2, 5},
// 7} returns from a round trip as {{2, 5}, 0}.
inline VLRAAvatarSetting neutral(const ps::PS3dAvatarConfig& s) { return {neutral(s.avatarId), 0}; }
inline VLRAStoredAvatar neutral(const BskPhotorealisticAvatarItem& a) {
  return {{a.type, a.index}, a.thumbPath.str(), a.status};
}
inline VLRAStoredAvatar neutral(const ps::PSPhotorealisticAvatarItem& a) {
  return {neutral(a.avatarId), a.thumbPath.str(), a.status};
}
// The initialisers are positional and must follow VLRAGarment's field order; two swapped strings
// would still compile.
inline VLRAGarment neutral(const velt_data::PhotorealisticAvatarElement_s& e) {
  return {e.elementId,         e.version,      e.order,      e.thumbPath.str(),
          e.thumbFileId.str(), e.fileId.str(), e.name.str(), e.description.str()};
}
inline VLRAPreviewConfig neutral(const velt_data::PhotorealisticAvatarPreviewConfig& c) {
  return {c.fileId.str(), c.previewImagePath.str()};
}
// The record types live outside this namespace, so only neutral() overloads declared above this
// template are found; add new ones before it. The same goes for native() and nativeOf().
template <class Record>
std::optional<decltype(neutral(std::declval<Record>()))> neutralOrNone(const Record* record) {
  if (!record) return std::nullopt;
  return neutral(*record);
}

inline void native(const VLRAAvatarId& id, AvatarId& out) { out = {id.type, id.index}; }
inline void native(const VLRAAvatarId& id, ps::AvatarId& out) { out = {id.type, id.index}; }
inline void native(const VLRAAvatarSetting& s, Bsk3DAvatarSetting& out) {
  out = {s.avatarId.type, s.avatarId.index, s.third};
}
inline void native(const VLRAAvatarSetting& s, ps::PS3dAvatarConfig& out) {
  out = {{s.avatarId.type, s.avatarId.index}};
}
template <class Native, class Neutral>
Native nativeOf(const Neutral& value) {
  // Left without values because each native() overload assigns the whole record.
  Native out;
  native(value, out);
  return out;
}
}  // namespace vl_realistic
