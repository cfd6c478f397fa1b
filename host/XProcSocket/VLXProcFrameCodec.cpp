#include "XProcSocket/VLXProcFrameCodec.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "Foundation/NSJSONSerialization.h"

namespace {

std::string_view kindName(VLXProcFrame::Kind kind) {
  switch (kind) {
    case VLXProcFrame::Kind::Hello:
      return "hello";
    case VLXProcFrame::Kind::Reply:
      return "reply";
    default:
      return "call";
  }
}

bool isKnownBus(const std::string& name) { return name == "toPT" || name == "fromPT"; }

std::optional<VLXProcFrame> fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Text as the library writes it: plain printable ASCII is copied, anything
// else goes through the library, which replaces bytes that are not UTF-8.
void appendString(std::string& out, std::string_view text) {
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x7f; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();
  bool plain = std::all_of(text.begin(), text.end(), [](char c) { return kPlain[static_cast<unsigned char>(c)]; });
  if (!plain) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.push_back('"');
  out.append(text);
  out.push_back('"');
}

template <typename Number>
void appendNumber(std::string& out, Number number) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof(digits), number).ptr;
  out.append(digits, static_cast<std::size_t>(end - digits));
}

// A value as the library's compact dump writes it. The common kinds are
// written here, since the library's writer is set up anew for each call;
// floating numbers and binary values still go through it.
void appendValue(std::string& out, const nlohmann::json& value) {
  using Type = nlohmann::json::value_t;
  switch (value.type()) {
    case Type::null:
      out += "null";
      return;
    case Type::boolean:
      out += value.get<bool>() ? "true" : "false";
      return;
    case Type::number_integer:
      appendNumber(out, value.get<std::int64_t>());
      return;
    case Type::number_unsigned:
      appendNumber(out, value.get<std::uint64_t>());
      return;
    case Type::string:
      appendString(out, value.get_ref<const std::string&>());
      return;
    case Type::array: {
      out.push_back('[');
      bool first = true;
      for (const auto& item : *value.get_ptr<const nlohmann::json::array_t*>()) {
        if (!first) out.push_back(',');
        first = false;
        appendValue(out, item);
      }
      out.push_back(']');
      return;
    }
    case Type::object: {
      out.push_back('{');
      bool first = true;
      for (const auto& [key, item] : *value.get_ptr<const nlohmann::json::object_t*>()) {
        if (!first) out.push_back(',');
        first = false;
        appendString(out, key);
        out.push_back(':');
        appendValue(out, item);
      }
      out.push_back('}');
      return;
    }
    default:
      out += value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
  }
}

}  // namespace

std::optional<std::string> VLXProcFrameCodec::encode(const VLXProcFrame& frame) {
  return encode(frame.kind, frame.busName, frame.path, frame.payload, frame.sender, frame.callId);
}

// Written straight out rather than through a JSON object, with the keys in
// the order the library sorts them, since every call pays for it.
std::optional<std::string> VLXProcFrameCodec::encode(VLXProcFrame::Kind kind, std::string_view busName,
                                                     std::string_view path, const nlohmann::json& payload,
                                                     std::string_view sender, std::uint64_t callId) {
  using namespace std::string_view_literals;
  bool call = kind == VLXProcFrame::Kind::Call;
  bool withPayload = call || kind == VLXProcFrame::Kind::Reply;

  std::string out(kHeaderLength, '\0');
  out.reserve(kHeaderLength + 128 + busName.size() + path.size() + sender.size());
  out.push_back('{');
  if (call) {
    out += "\"bus\":"sv;
    appendString(out, busName);
    out.push_back(',');
  }
  if (kind != VLXProcFrame::Kind::Hello && callId != 0) {
    out += "\"callId\":"sv;
    appendNumber(out, callId);
    out.push_back(',');
  }
  out += "\"kind\":\""sv;
  out += kindName(kind);
  out += "\","sv;
  if (call) {
    out += "\"path\":"sv;
    appendString(out, path);
    out.push_back(',');
  }
  if (withPayload) {
    out += "\"payload\":"sv;
    appendValue(out, payload);
    out.push_back(',');
  }
  out += "\"sender\":"sv;
  appendString(out, sender);
  out.push_back('}');

  std::size_t length = out.size() - kHeaderLength;
  if (length > kMaxFrameLength) return std::nullopt;
  for (std::size_t i = 0; i < kHeaderLength; ++i)
    out[i] = static_cast<char>((length >> (8 * (kHeaderLength - 1 - i))) & 0xff);
  return out;
}

VLXProcFrameCodec::Decoded VLXProcFrameCodec::decode(std::string_view buffer) {
  Decoded decoded;
  while (buffer.size() - decoded.consumed >= kHeaderLength) {
    std::string_view rest = buffer.substr(decoded.consumed);
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kHeaderLength; ++i) length = (length << 8) | static_cast<unsigned char>(rest[i]);
    if (length > kMaxFrameLength) {
      decoded.errors.push_back("frame length " + std::to_string(length) + " over the limit");
      decoded.broken = true;
      return decoded;
    }
    if (rest.size() - kHeaderLength < length) break;  // wait for the rest
    std::string error;
    if (auto frame = decodeBody(rest.substr(kHeaderLength, length), &error))
      decoded.frames.push_back(std::move(*frame));
    else
      decoded.errors.push_back(std::move(error));
    decoded.consumed += kHeaderLength + length;
  }
  return decoded;
}

std::optional<VLXProcFrame> VLXProcFrameCodec::decodeBody(std::string_view body, std::string* error) {
  // The envelope's members are taken as they are read, without building the
  // object around the payload; a repeated key counts last, as it would there.
  struct Fields {
    std::optional<std::string> kind, sender, bus, path;
    std::optional<nlohmann::json> callId, payload;
  } fields;
  auto text = [](nlohmann::json& value) -> std::optional<std::string> {
    if (!value.is_string()) return std::nullopt;
    return std::move(value.get_ref<std::string&>());
  };
  std::string parseError;
  bool read = NSJSONSerialization::readObjectMembers(
      body,
      [&](std::string&& name, nlohmann::json&& value) {
        std::string_view key = name;
        if (key == "kind")
          fields.kind = text(value);
        else if (key == "sender")
          fields.sender = text(value);
        else if (key == "bus")
          fields.bus = text(value);
        else if (key == "path")
          fields.path = text(value);
        else if (key == "callId")
          fields.callId = std::move(value);
        else if (key == "payload")
          fields.payload = std::move(value);
      },
      &parseError);
  if (!read) return fail(error, "malformed frame: " + parseError);

  VLXProcFrame frame;
  if (fields.kind == "hello")
    frame.kind = VLXProcFrame::Kind::Hello;
  else if (fields.kind == "call")
    frame.kind = VLXProcFrame::Kind::Call;
  else if (fields.kind == "reply")
    frame.kind = VLXProcFrame::Kind::Reply;
  else
    return fail(error, "unknown frame kind");

  if (!fields.sender) return fail(error, "frame without sender");
  frame.sender = std::move(*fields.sender);
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    if (frame.sender.empty()) return fail(error, "hello without child id");
    return frame;
  }

  if (const auto& callId = fields.callId) {
    if (!callId->is_number_unsigned() || callId->get<std::uint64_t>() == 0) return fail(error, "bad call id");
    frame.callId = callId->get<std::uint64_t>();
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) {
    if (frame.callId == 0) return fail(error, "reply without call id");
    if (!fields.payload) return fail(error, "reply without payload");
    frame.payload = std::move(*fields.payload);
    return frame;
  }

  if (!fields.bus) return fail(error, "call without bus");
  if (!isKnownBus(*fields.bus)) return fail(error, "unknown bus name");
  if (!fields.path || fields.path->empty()) return fail(error, "call without path");
  if (!fields.payload) return fail(error, "call without payload");
  frame.busName = std::move(*fields.bus);
  frame.path = std::move(*fields.path);
  frame.payload = std::move(*fields.payload);
  return frame;
}
