/*
 * Pins down the wire format between processes: a four-byte length, high byte first, followed by a
 * JSON body. encode() returns the bytes, or nothing when a frame is too large. decode() takes
 * whatever part of the stream has arrived and returns the whole frames, the number of bytes used
 * up, and the reasons for bodies it dropped. A bad body costs only that frame, but a length over
 * the cap sets broken, as the next frame's start can no longer be found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "XProcSocket/VLXProcFrameCodec.h"

namespace {

// Each cast keeps the low eight bits of the shifted value, so a length of 258 becomes the bytes 0,
// 0, 1, 2.
std::string header(std::uint32_t length) {
  return {static_cast<char>(length >> 24), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
          static_cast<char>(length)};
}

// The length counts bytes of the body alone, without the four of the header.
std::string framed(const std::string& body) { return header(static_cast<std::uint32_t>(body.size())) + body; }

VLXProcFrame call(std::string path, nlohmann::json payload) {
  return {VLXProcFrame::Kind::Call, "toPT", std::move(path), std::move(payload), "7"};
}

}  // namespace

TEST(XProcFrameCodecTest, FramesSurviveTheRoundTripWhereverTheStreamIsCut) {
  std::string first = *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Hello, "", "", nullptr, "7"});
  // The name contains a character of more than one byte, so some cuts below fall inside a
  // character.
  std::string second = *VLXProcFrameCodec::encode(call("meeting/mute", {{"on", true}, {"name", "Zoë"}}));
  std::string third = *VLXProcFrameCodec::encode(call("meeting/leave", nullptr));
  std::string stream = first + second + third;
  // Offsets just past each frame, from which the loop works out how many frames a cut leaves
  // whole.
  std::size_t ends[] = {first.size(), first.size() + second.size(), stream.size()};

  // Runs from an empty input to the full stream, so it cuts inside headers, inside bodies and
  // exactly between frames. One byte short of ends[0] must give no frame, and ends[0] itself must
  // give one.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    auto decoded = VLXProcFrameCodec::decode(std::string_view(stream).substr(0, cut));
    std::size_t complete = 0;
    while (complete < 3 && ends[complete] <= cut) ++complete;
    ASSERT_EQ(decoded.frames.size(), complete) << "cut at " << cut;
    // Consumed stops at the end of the last whole frame, so a reader can drop that many bytes and
    // keep the rest until more arrives. An unfinished frame is neither an error nor a break.
    EXPECT_EQ(decoded.consumed, complete ? ends[complete - 1] : 0u);
    EXPECT_TRUE(decoded.errors.empty());
    EXPECT_FALSE(decoded.broken);
  }

  auto decoded = VLXProcFrameCodec::decode(stream);
  EXPECT_EQ(decoded.frames[0].kind, VLXProcFrame::Kind::Hello);
  EXPECT_EQ(decoded.frames[0].sender, "7");
  EXPECT_EQ(decoded.frames[1].kind, VLXProcFrame::Kind::Call);
  EXPECT_EQ(decoded.frames[1].busName, "toPT");
  EXPECT_EQ(decoded.frames[1].path, "meeting/mute");
  EXPECT_EQ(decoded.frames[1].payload, (nlohmann::json{{"on", true}, {"name", "Zoë"}}));
  EXPECT_TRUE(decoded.frames[2].payload.is_null());

  // A call that waits for its reply, and the reply.
  VLXProcFrame asking = call("download/start-download", {{"type", 4}});
  // The reply carries the same number, which is how it can be matched to the call that waits for
  // it.
  asking.callId = 12;
  auto both = VLXProcFrameCodec::decode(*VLXProcFrameCodec::encode(asking) +
                                        *VLXProcFrameCodec::encode({VLXProcFrame::Kind::Reply, "", "", true, "", 12}));
  ASSERT_EQ(both.frames.size(), 2u);
  EXPECT_EQ(both.frames[0].callId, 12u);
  EXPECT_EQ(both.frames[1].kind, VLXProcFrame::Kind::Reply);
  EXPECT_EQ(both.frames[1].callId, 12u);
  EXPECT_EQ(both.frames[1].payload, true);
}

TEST(XProcFrameCodecTest, ALengthOverTheCapBreaksTheStreamButKeepsTheFramesBeforeIt) {
  std::string good = *VLXProcFrameCodec::encode(call("a/b", 1));
  // The length is refused from the header alone: only two bytes of body follow it.
  auto decoded = VLXProcFrameCodec::decode(good + header(VLXProcFrameCodec::kMaxFrameLength + 1) + "{}");
  EXPECT_TRUE(decoded.broken);
  ASSERT_EQ(decoded.frames.size(), 1u);
  // The refused header is not counted as consumed.
  EXPECT_EQ(decoded.consumed, good.size());
  ASSERT_EQ(decoded.errors.size(), 1u);
  EXPECT_NE(decoded.errors[0].find("over the limit"), std::string::npos);

  // A length right at the cap is legal: the decoder waits for the body.
  auto waiting = VLXProcFrameCodec::decode(header(VLXProcFrameCodec::kMaxFrameLength) + "{");
  EXPECT_FALSE(waiting.broken);
  EXPECT_EQ(waiting.consumed, 0u);
}

TEST(XProcFrameCodecTest, EncodingRefusesFramesOverTheCapAndToleratesBadText) {
  // The text alone is as long as the cap, so its quotes and the other fields push the body over.
  EXPECT_FALSE(VLXProcFrameCodec::encode(call("a/b", std::string(VLXProcFrameCodec::kMaxFrameLength, 'x'))));

  // These two bytes are not valid UTF-8. Encoding must still produce a frame that decodes.
  auto bytes = VLXProcFrameCodec::encode(call("a/b", std::string("\xff\xfe", 2)));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(VLXProcFrameCodec::decode(*bytes).frames.size(), 1u);
}

TEST(XProcFrameCodecTest, MalformedBodiesAreDroppedWithAReasonAndDecodingGoesOn) {
  // The brackets balance, so this is well-formed JSON 4000 levels deep and can only be refused for
  // its depth.
  std::string deep = std::string(4000, '[') + std::string(4000, ']');
  struct Case {
    std::string body;
    std::string reason;
  };
  // Each body goes with a part of the reason it must be dropped for. A field of the wrong type
  // counts as absent for sender and path, but a callId that is text, zero or negative is "bad",
  // while a reply with none at all has a reason of its own. An empty body is legal framing with
  // length 0 and fails only as JSON.
  const Case cases[] = {
      {"", "malformed frame"},
      {"{not json", "malformed frame"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","payload":)" + deep + R"(,"sender":"7"})", "nested deeper"},
      {"[1,2]", "not an object"},
      {R"("call")", "not an object"},
      {R"({"kind":"shout","sender":"7"})", "unknown frame kind"},
      {R"({"bus":"toPT","path":"a/b","payload":1,"sender":"7"})", "unknown frame kind"},
      {R"({"kind":"hello","sender":""})", "hello without child id"},
      {R"({"kind":"hello"})", "frame without sender"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","payload":1})", "frame without sender"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","payload":1,"sender":7})", "frame without sender"},
      {R"({"kind":"call","path":"a/b","payload":1,"sender":"7"})", "call without bus"},
      {R"({"kind":"call","bus":"sideways","path":"a/b","payload":1,"sender":"7"})", "unknown bus name"},
      {R"({"kind":"call","bus":"toPT","payload":1,"sender":"7"})", "call without path"},
      {R"({"kind":"call","bus":"toPT","path":"","payload":1,"sender":"7"})", "call without path"},
      {R"({"kind":"call","bus":"toPT","path":5,"payload":1,"sender":"7"})", "call without path"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","sender":"7"})", "call without payload"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","payload":1,"sender":"7","callId":-3})", "bad call id"},
      {R"({"kind":"call","bus":"toPT","path":"a/b","payload":1,"sender":"7","callId":0})", "bad call id"},
      {R"({"kind":"reply","sender":"","callId":"9","payload":1})", "bad call id"},
      {R"({"kind":"reply","sender":"","payload":1})", "reply without call id"},
      {R"({"kind":"reply","sender":"","callId":9})", "reply without payload"},
  };
  // A valid frame placed after each bad one. It is found only if the decoder skips exactly the
  // length given in the header and carries on.
  std::string probe = *VLXProcFrameCodec::encode(call("probe/ok", 1));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 80));
    auto decoded = VLXProcFrameCodec::decode(framed(c.body) + probe);
    ASSERT_EQ(decoded.errors.size(), 1u);
    EXPECT_NE(decoded.errors[0].find(c.reason), std::string::npos) << decoded.errors[0];
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].path, "probe/ok");
    EXPECT_FALSE(decoded.broken);
  }
}

// Frames are written without building a JSON object, but the text is what
// the library would write for that object, odd strings included.
TEST(XProcFrameCodecTest, EncodedTextIsTheLibrarysTextOfTheFrame) {
  using Kind = VLXProcFrame::Kind;
  // The odd cases include control characters, quotes, a lone lead byte and a lone continuation
  // byte, the limits of 64-bit integers, negative zero, NaN (which the library writes as null) and
  // binary data.
  const VLXProcFrame frames[] = {
      {Kind::Hello, "", "", nullptr, "7"},
      {Kind::Call, "fromPT", "meeting/mute", {{"on", true}, {"name", "Zoë"}}, ""},
      {Kind::Call, "toPT", "download/start", {{"type", 4}, {"list", {1, 2.5, nullptr}}}, "12", 99},
      {Kind::Call, "toPT", "a \"quoted\" \\ path\t\x01\x7f", "text", "Zoë"},
      {Kind::Call, "toPT", std::string("bad \xff\xfe bytes", 12), std::string("\xc3", 1), std::string("\x80", 1)},
      {Kind::Reply, "", "", nullptr, "", 18446744073709551615u},
      {Kind::Reply, "", "", {{"answer", "yes"}}, "", 3},
      {Kind::Call,
       "fromPT",
       "every/kind",
       {{"neg", -5},
        {"min", INT64_MIN},
        {"max", UINT64_MAX},
        {"floats", {-0.0, 1e300, 0.1, 100.0, std::nan("")}},
        {"empty", {nlohmann::json::object(), nlohmann::json::array(), ""}},
        {"deep", {{"a", {{"b", {1, {2, {3}}}}}}}},
        {"odd \"key\" \xff", false},
        {"bytes", nlohmann::json::binary({1, 2, 3})}},
       ""},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.path);
    // The library keeps object keys sorted, so the expected order is bus, callId, kind, path,
    // payload, sender, whatever the order of assignment here. The encoder has to write its fields
    // in that order to match.
    nlohmann::json object = {{"kind", frame.kind == Kind::Hello   ? "hello"
                                      : frame.kind == Kind::Reply ? "reply"
                                                                  : "call"},
                             {"sender", frame.sender}};
    if (frame.kind == Kind::Call) {
      object["bus"] = frame.busName;
      object["path"] = frame.path;
    }
    if (frame.kind != Kind::Hello) object["payload"] = frame.payload;
    // A callId of 0 means that there is none, so the key is left out; a hello carries neither
    // callId nor payload.
    if (frame.kind != Kind::Hello && frame.callId) object["callId"] = frame.callId;
    // An indent of -1 gives compact text, and false leaves non-ASCII characters unescaped. The
    // replace handler puts U+FFFD in place of invalid bytes, where the default would throw.
    std::string expected = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    auto bytes = VLXProcFrameCodec::encode(frame);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, framed(expected));
    auto decoded = VLXProcFrameCodec::decode(*bytes);
    ASSERT_EQ(decoded.frames.size(), 1u);
    // The largest id, 18446744073709551615, comes back intact only if it is kept as an unsigned
    // 64-bit integer throughout. An absent callId must read back as 0.
    EXPECT_EQ(decoded.frames[0].callId, frame.callId);
  }
}
