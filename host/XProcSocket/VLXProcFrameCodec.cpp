#include "XProcSocket/VLXProcFrameCodec.h"

#include "Foundation/NSJSONPayload.h"
#include "Foundation/NSJSONSerialization.h"

namespace {

const char* kindName(VLXProcFrame::Kind kind) {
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
  bool plain = true;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7f || byte == '"' || byte == '\\') {
      plain = false;
      break;
    }
  }
  if (!plain) {
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.push_back('"');
  out.append(text);
  out.push_back('"');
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
  bool call = kind == VLXProcFrame::Kind::Call;
  bool withPayload = call || kind == VLXProcFrame::Kind::Reply;
  std::string payloadText;
  if (withPayload) payloadText = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  std::string out(kHeaderLength, '\0');
  out.reserve(kHeaderLength + 64 + busName.size() + path.size() + payloadText.size() + sender.size());
  out.push_back('{');
  if (call) {
    out += "\"bus\":";
    appendString(out, busName);
    out.push_back(',');
  }
  if (kind != VLXProcFrame::Kind::Hello && callId != 0) {
    out += "\"callId\":";
    out += std::to_string(callId);
    out.push_back(',');
  }
  out += "\"kind\":\"";
  out += kindName(kind);
  out += "\",";
  if (call) {
    out += "\"path\":";
    appendString(out, path);
    out.push_back(',');
  }
  if (withPayload) {
    out += "\"payload\":";
    out += payloadText;
    out.push_back(',');
  }
  out += "\"sender\":";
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
  std::string parseError;
  auto object = NSJSONSerialization::JSONObjectWithData(body, &parseError);
  if (!object) return fail(error, "malformed frame: " + parseError);
  if (!object->is_object()) return fail(error, "malformed frame: not an object");

  VLXProcFrame frame;
  NSJSONPayload fields(*object);
  auto kind = fields.string("kind");
  if (kind == "hello")
    frame.kind = VLXProcFrame::Kind::Hello;
  else if (kind == "call")
    frame.kind = VLXProcFrame::Kind::Call;
  else if (kind == "reply")
    frame.kind = VLXProcFrame::Kind::Reply;
  else
    return fail(error, "unknown frame kind");

  auto sender = fields.string("sender");
  if (!sender) return fail(error, "frame without sender");
  frame.sender = std::move(*sender);
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    if (frame.sender.empty()) return fail(error, "hello without child id");
    return frame;
  }

  if (const auto* callId = fields.value("callId")) {
    if (!callId->is_number_unsigned() || callId->get<std::uint64_t>() == 0) return fail(error, "bad call id");
    frame.callId = callId->get<std::uint64_t>();
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) {
    if (frame.callId == 0) return fail(error, "reply without call id");
    auto payload = object->find("payload");
    if (payload == object->end()) return fail(error, "reply without payload");
    frame.payload = std::move(*payload);
    return frame;
  }

  auto bus = fields.string("bus");
  if (!bus) return fail(error, "call without bus");
  if (!isKnownBus(*bus)) return fail(error, "unknown bus name");
  auto path = fields.string("path");
  if (!path || path->empty()) return fail(error, "call without path");
  auto payload = object->find("payload");
  if (payload == object->end()) return fail(error, "call without payload");
  frame.busName = std::move(*bus);
  frame.path = std::move(*path);
  frame.payload = std::move(*payload);
  return frame;
}
