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

}  // namespace

std::optional<std::string> VLXProcFrameCodec::encode(const VLXProcFrame& frame) {
  nlohmann::json object = {{"kind", kindName(frame.kind)}, {"sender", frame.sender}};
  if (frame.kind == VLXProcFrame::Kind::Call) {
    object["bus"] = frame.busName;
    object["path"] = frame.path;
    object["payload"] = frame.payload;
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) object["payload"] = frame.payload;
  if (frame.kind != VLXProcFrame::Kind::Hello && frame.callId != 0) object["callId"] = frame.callId;
  // Replace rather than throw on strings that are not UTF-8.
  std::string body = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (body.size() > kMaxFrameLength) return std::nullopt;
  auto length = static_cast<std::uint32_t>(body.size());
  std::string out;
  out.reserve(kHeaderLength + body.size());
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((length >> shift) & 0xff));
  out += body;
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
