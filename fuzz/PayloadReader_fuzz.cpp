// Feeds arbitrary text through the parser and every look-up of the payload
// reader, as a URL action or bus call from outside could. The parser must
// agree with the library's own strict parser, apart from its depth limit and
// its refusal of NUL bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"

namespace {
using json = nlohmann::json;

// Equal down to the type of every number and the bits of every float.
bool same(const json& a, const json& b) {
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
      if (x.key() != y.key() || !same(*x, *y)) return false;
    return true;
  }
  if (a.is_array()) return std::equal(a.begin(), a.end(), b.begin(), same);
  if (a.is_number_float()) {
    double x = a.get<double>(), y = b.get<double>();
    return std::memcmp(&x, &y, sizeof x) == 0;
  }
  return a == b;
}

int depth(const json& value) {
  if (!value.is_structured()) return 0;
  int deepest = 0;
  for (const auto& child : value) deepest = std::max(deepest, depth(child));
  return deepest + 1;
}

void readEveryWay(const nlohmann::json& payload) {
  if (!payload.is_object()) return;
  NSJSONPayload reader(payload);
  for (const auto& [key, value] : payload.items()) {
    const char* k = key.c_str();
    if (key.find('\0') != std::string::npos) continue;  // a C-string key cannot name it
    auto wide = reader.integer<std::int64_t>(k);
    auto narrow = reader.integer<std::int8_t>(k);
    auto unsignedWide = reader.integer<std::uint64_t>(k);
    auto boolean = reader.boolean(k);
    // Numbers and booleans read as both; nothing else reads as either.
    bool number = value.is_number() || value.is_boolean();
    if (wide.has_value() != number || narrow.has_value() != number || unsignedWide.has_value() != number ||
        boolean.has_value() != number)
      __builtin_trap();
    // A narrower width is the wider value clamped (the same cut for fractions).
    if (wide && *narrow != static_cast<std::int8_t>(std::clamp<std::int64_t>(*wide, INT8_MIN, INT8_MAX)))
      __builtin_trap();
    if (wide && *wide < 0 && *unsignedWide != 0) __builtin_trap();
    if (reader.string(k).has_value() != value.is_string()) __builtin_trap();
    if ((reader.dictionary(k) != nullptr) != value.is_object()) __builtin_trap();
    if ((reader.array(k) != nullptr) != value.is_array()) __builtin_trap();
    if (value.is_object()) readEveryWay(value);
  }
}

// Members handed over one by one, each read whole, as text or not at all by
// turns, take and refuse what the parser does, and come as the object holds
// them.
void readMembersEveryWay(std::string_view text, const std::optional<nlohmann::json>& payload) {
  json built = json::object();
  std::size_t index = 0;
  bool read =
      NSJSONSerialization::readObjectMembers(text, [&](std::string_view key, NSJSONSerialization::MemberValue& value) {
        switch (index++ % 3) {
          case 0:
            value.read(built[std::string(key)]);
            break;
          case 1: {
            std::string into = "left over";
            if (value.readString(into))
              built[std::string(key)] = into;
            else
              built.erase(std::string(key));  // its value is not known here
            break;
          }
          default:
            built.erase(std::string(key));
            break;
        }
      });
  if (read != (payload && payload->is_object())) __builtin_trap();
  if (!read) return;
  for (const auto& [key, value] : built.items())
    if (!same(value, payload->at(key))) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto payload = NSJSONSerialization::JSONObjectWithData(text);
  auto library = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  bool expected = !library.is_discarded() && text.find('\0') == std::string_view::npos &&
                  depth(library) <= NSJSONSerialization::kMaxDepth;
  if (payload.has_value() != expected || (payload && !same(*payload, library))) __builtin_trap();
  if (payload) readEveryWay(*payload);
  readMembersEveryWay(text, payload);
  return 0;
}
