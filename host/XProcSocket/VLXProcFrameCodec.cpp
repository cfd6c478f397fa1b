/*
 * Turns bus frames into length-prefixed JSON and back. encode leaves room for the header, writes
 * the members and fills in the length last; decode walks the buffer and gives each complete body
 * to decodeBody, which reads the members first and then checks them by kind. A bad body costs one
 * frame, while a length over the limit ends decoding for good. Nothing is kept between calls, so
 * the caller holds on to the unconsumed bytes.
 */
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

// Lets each check return in one statement; a caller that passes no error string just gets nullopt.
std::optional<VLXProcFrame> fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return std::nullopt;
}

// Text as the library writes it: plain printable ASCII is copied, anything
// else goes through the library, which replaces bytes that are not UTF-8.
void appendString(std::string& out, std::string_view text) {
  static constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    // Marks 0x20 to 0x7e except the quote and the backslash, which JSON must escape. Control
    // characters, 0x7f and all bytes from 0x80 up stay false and take the library's path.
    for (int c = 0x20; c < 0x7f; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();
  // Without the cast a byte above 0x7f could become a negative index into the table.
  bool plain = std::all_of(text.begin(), text.end(), [](char c) { return kPlain[static_cast<unsigned char>(c)]; });
  if (!plain) {
    // The library adds the quotes itself. With the default error handler, dump would throw on
    // bytes that are not UTF-8.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.push_back('"');
  out.append(text);
  out.push_back('"');
}

template <typename Number>
void appendNumber(std::string& out, Number number) {
  // The longest 64-bit value, -9223372036854775808, has 20 characters, so to_chars cannot run out
  // of room. It writes no terminator, hence the append by length.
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
        // Recurses once per nesting level of the payload.
        appendValue(out, item);
      }
      out.push_back(']');
      return;
    }
    case Type::object: {
      out.push_back('{');
      bool first = true;
      // The library's default object type is a sorted map, so iterating it yields the keys in the
      // order dump would write them.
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

  // The first four bytes are placeholders, overwritten once the length of the JSON is known, so
  // the text need not be moved behind a header.
  std::string out(kHeaderLength, '\0');
  // The payload's size is not counted, so the string may still grow.
  out.reserve(kHeaderLength + 128 + busName.size() + path.size() + sender.size());
  out.push_back('{');
  if (call) {
    out += "\"bus\":"sv;
    appendString(out, busName);
    out.push_back(',');
  }
  // An id of 0 is left out rather than written: decodeBody refuses an explicit 0 and reads a
  // missing id on a call as 0.
  if (kind != VLXProcFrame::Kind::Hello && callId != 0) {
    out += "\"callId\":"sv;
    appendNumber(out, callId);
    out.push_back(',');
  }
  // Kind and sender are written for every frame. Each member before sender brings its own trailing
  // comma, so whichever optional ones are left out, the object stays well formed.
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
  // The limit covers the JSON without the header; a body of exactly kMaxFrameLength bytes still
  // passes, as it does in decode.
  if (length > kMaxFrameLength) return std::nullopt;
  // Highest byte first: a length of 300, which is 0x012c, becomes the bytes 00 00 01 2c.
  for (std::size_t i = 0; i < kHeaderLength; ++i)
    out[i] = static_cast<char>((length >> (8 * (kHeaderLength - 1 - i))) & 0xff);
  return out;
}

VLXProcFrameCodec::Decoded VLXProcFrameCodec::decode(std::string_view buffer) {
  Decoded decoded;
  // consumed never passes the buffer's size, so the subtraction cannot wrap.
  while (buffer.size() - decoded.consumed >= kHeaderLength) {
    std::string_view rest = buffer.substr(decoded.consumed);
    std::uint32_t length = 0;
    // The cast prevents sign extension. The bytes 00 00 01 2c give 0, 0, 1 and then 1 * 256 + 44 =
    // 300.
    for (std::size_t i = 0; i < kHeaderLength; ++i) length = (length << 8) | static_cast<unsigned char>(rest[i]);
    // Tested before waiting for the body, so a caller is not led to collect bytes for a frame that
    // would be refused. Frames decoded earlier in the same call are still returned.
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
    // Moves on after a refused body too, since its length still tells where the next frame starts.
    decoded.consumed += kHeaderLength + length;
  }
  return decoded;
}

std::optional<VLXProcFrame> VLXProcFrameCodec::decodeBody(std::string_view body, std::string* error) {
  // The envelope's members are read straight into the frame as they come,
  // without building the object around the payload; a repeated key counts
  // last, as it would there.
  struct Fields {
    VLXProcFrame frame;
    std::string kind;
    bool hasKind = false, hasSender = false, hasBus = false, hasPath = false, hasPayload = false;
    // Kept as JSON until the object is read, so that a wrong type can be told apart from a missing
    // id.
    nlohmann::json callId;
    bool hasCallId = false;
  } fields;
  std::string parseError;
  bool read = NSJSONSerialization::readObjectMembers(
      body,
      [&fields](std::string_view key, NSJSONSerialization::MemberValue& value) {
        auto& frame = fields.frame;
        if (key == "kind") {
          // Each occurrence of the key sets the flag again, so the last one decides whether the
          // member counts as present.
          fields.hasKind = value.readString(fields.kind);
        } else if (key == "sender") {
          fields.hasSender = value.readString(frame.sender);
        } else if (key == "bus") {
          fields.hasBus = value.readString(frame.busName);
        } else if (key == "path") {
          fields.hasPath = value.readString(frame.path);
        } else if (key == "callId") {
          value.read(fields.callId);
          fields.hasCallId = true;
        } else if (key == "payload") {
          value.read(frame.payload);
          fields.hasPayload = true;
        }
      },
      &parseError);
  if (!read) return fail(error, "malformed frame: " + parseError);

  auto& frame = fields.frame;
  if (fields.hasKind && fields.kind == "hello")
    frame.kind = VLXProcFrame::Kind::Hello;
  else if (fields.hasKind && fields.kind == "call")
    frame.kind = VLXProcFrame::Kind::Call;
  else if (fields.hasKind && fields.kind == "reply")
    frame.kind = VLXProcFrame::Kind::Reply;
  else
    return fail(error, "unknown frame kind");

  // An empty sender is accepted in calls and replies, where it stands for the main process; only
  // the missing member is an error.
  if (!fields.hasSender) return fail(error, "frame without sender");
  if (frame.kind == VLXProcFrame::Kind::Hello) {
    if (frame.sender.empty()) return fail(error, "hello without child id");
    // Builds a new frame from the sender alone, so a bus, path, payload or call id sent with a
    // hello is dropped.
    return VLXProcFrame{frame.kind, {}, {}, nullptr, std::move(frame.sender)};
  }

  if (fields.hasCallId) {
    const auto& callId = fields.callId;
    // Negative and fractional numbers are not of the unsigned kind and fail here. Zero is refused
    // because it means no id inside the frame.
    if (!callId.is_number_unsigned() || callId.get<std::uint64_t>() == 0) return fail(error, "bad call id");
    frame.callId = callId.get<std::uint64_t>();
  }
  if (frame.kind == VLXProcFrame::Kind::Reply) {
    if (frame.callId == 0) return fail(error, "reply without call id");
    if (!fields.hasPayload) return fail(error, "reply without payload");
    // These may have been read from the text, but they belong to calls only.
    frame.busName.clear();
    frame.path.clear();
    // frame is a reference into fields, so without the explicit move the payload would be copied.
    return std::move(frame);
  }

  if (!fields.hasBus) return fail(error, "call without bus");
  if (!isKnownBus(frame.busName)) return fail(error, "unknown bus name");
  if (!fields.hasPath || frame.path.empty()) return fail(error, "call without path");
  if (!fields.hasPayload) return fail(error, "call without payload");
  return std::move(frame);
}
