/*
 * Turns a JSON seed into a RealisticAvatarSeed by looking up each key present in a table of
 * readers, each bound to the field it fills. Small factories build the readers for text, numbers,
 * download states and lists; fromJSON puts them together and nests further tables for avatars,
 * garments and the default preview. The first refusal stops the whole read, so a caller gets a
 * complete seed or none.
 */
#include "Plover/RealisticAvatarSeed.h"

#include <functional>
#include <map>

namespace {

using Fields = std::map<std::string, std::function<bool(const nlohmann::json&)>>;

// Reads each key of the object with its reader; NO names the first key that
// is unknown or of another type.
bool readObject(const nlohmann::json& object, const Fields& fields, std::string& failed) {
  // Leaves failed as it was, which lets fromJSON tell an entry that is no object from a bad key
  // inside one.
  if (!object.is_object()) return false;
  // Walks the keys present, not the table, so a key left out keeps its field's default.
  for (const auto& [key, value] : object.items()) {
    auto it = fields.find(key);
    if (it == fields.end() || !it->second(value)) {
      failed = key;
      return false;
    }
  }
  return true;
}

// The reader keeps a reference, so the field has to outlive it.
std::function<bool(const nlohmann::json&)> text(std::string& out) {
  return [&out](const nlohmann::json& v) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  };
}
std::function<bool(const nlohmann::json&)> text(Bsk::CStringT<char>& out) {
  return [&out](const nlohmann::json& v) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
  };
}
std::function<bool(const nlohmann::json&)> number(std::int32_t& out) {
  return [&out](const nlohmann::json& v) {
    // A number written as 1.0 is a float to the library and is refused.
    if (!v.is_number_integer()) return false;
    out = v.get<std::int32_t>();
    return true;
  };
}
std::function<bool(const nlohmann::json&)> download(RealisticAvatarSeed::Download& out) {
  return [&out](const nlohmann::json& v) {
    using D = RealisticAvatarSeed::Download;
    static const std::map<std::string, D> kStates = {
        {"missing", D::Missing}, {"downloading", D::Downloading}, {"downloaded", D::Downloaded}};
    // A value that is not a string goes straight to end(), because reading it as a string would
    // throw.
    auto it = v.is_string() ? kStates.find(v.get<std::string>()) : kStates.end();
    if (it == kStates.end()) return false;
    out = it->second;
    return true;
  };
}
template <class Item, class Read>
std::function<bool(const nlohmann::json&)> list(std::vector<Item>& out, Read read) {
  // read is copied in because the returned reader outlives this call's parameter.
  return [&out, read](const nlohmann::json& v) {
    if (!v.is_array()) return false;
    for (const auto& entry : v) {
      // A fresh item per entry starts from the defaults: an avatar given as {"index": 3} keeps
      // type -1 and state 10.
      Item item;
      if (!read(entry, item)) return false;
      out.push_back(std::move(item));
    }
    return true;
  };
}

}  // namespace

std::optional<RealisticAvatarSeed> RealisticAvatarSeed::fromJSON(const nlohmann::json& seed, std::string* error) {
  RealisticAvatarSeed out;
  // failed takes the top-level key, inner the key within a nested object.
  std::string failed, inner;
  auto avatar = [&inner](const nlohmann::json& v, Avatar& a) {
    return readObject(v,
                      {{"type", number(a.type)},
                       {"index", number(a.index)},
                       {"thumbnail", text(a.thumbnail)},
                       {"state", number(a.state)}},
                      inner);
  };
  auto garment = [&inner](const nlohmann::json& v, Garment& g) {
    auto& e = g.element;
    return readObject(v,
                      {{"type", number(e.elementId.type)},
                       {"index", number(e.elementId.index)},
                       {"version", number(e.version)},
                       {"order", number(e.order)},
                       {"thumbnail", text(e.thumbPath)},
                       {"thumbnailFileId", text(e.thumbFileId)},
                       {"fileId", text(e.fileId)},
                       {"name", text(e.name)},
                       {"description", text(e.description)},
                       {"preview", download(g.preview)},
                       {"previewFileId", text(g.previewConfig.fileId)},
                       {"previewPath", text(g.previewConfig.previewImagePath)}},
                      inner);
  };
  auto preview = [&](const nlohmann::json& v) {
    return readObject(
        v, {{"fileId", text(out.defaultPreview.fileId)}, {"path", text(out.defaultPreview.previewImagePath)}}, inner);
  };
  auto camera = [](const nlohmann::json& v, std::string& id) {
    if (!v.is_string()) return false;
    id = v.get<std::string>();
    return true;
  };
  bool read = readObject(seed,
                         {{"avatars", list(out.avatars, avatar)},
                          {"garments", list(out.garments, garment)},
                          {"defaultPreview", preview},
                          {"model", download(out.model)},
                          {"moderation", number(out.moderation)},
                          {"virtualCameras", list(out.virtualCameras, camera)}},
                         failed);
  if (read) return out;
  // For {"avatars": [{"typ": 1}]} inner is "typ" and failed is "avatars", so both are named. For
  // {"avatars": [5]} inner stays empty and "avatars" alone is named.
  if (error)
    *error = !seed.is_object() ? "the seed is not an object"
             : inner.empty()   ? "bad or unknown key \"" + failed + "\""
                               : "bad or unknown key \"" + inner + "\" in \"" + failed + "\"";
  return std::nullopt;
}
