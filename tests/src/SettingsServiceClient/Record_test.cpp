/*
 * Checks the small value records that the settings client trades with the recording service. The
 * conversion tests fill a service struct, turn it into the client's record and read the fields;
 * layouts and action tokens are also turned back. Codes the client does not know fall to a default
 * instead of failing. The tests share nothing but a tolerance constant, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include "SettingsServiceClient/VLPSActionToken.h"
#include "SettingsServiceClient/VLPSBioInfoVerifyStatus.h"
#include "SettingsServiceClient/VLPSLimitationInfo.h"
#include "SettingsServiceClient/VLPSRecordLayoutModel.h"
#include "SettingsServiceClient/VLPSRecordingStatistics.h"
#include "SettingsServiceClient/VLPSUploadResult.h"

namespace {
constexpr double kTolerance = 1e-9;
}

TEST(RecordTest, LayoutSidesAndServiceForm) {
  VLPSRecordLayoutModel fresh;
  EXPECT_EQ(fresh.layoutType(), 0u);
  EXPECT_NEAR(fresh.videoPercentage(), 0.3, kTolerance);
  EXPECT_NEAR(fresh.videoSidePercentage(), 0.35, kTolerance);
  EXPECT_NEAR(fresh.sharePercentage(), 0.6, kTolerance);
  // The video percentage follows the side, 0.05 behind it: 0.35 goes with 0.3, 0.5 with 0.45 and,
  // further down, the clamped 1.0 with 0.95.
  fresh.setVideoSidePercentage(0.5);
  EXPECT_NEAR(fresh.videoPercentage(), 0.45, kTolerance);
  EXPECT_NEAR(fresh.videoSidePercentage(), 0.5, kTolerance);

  VLPSRecordLayoutModel wide(ps::PSRecordLayout{5, 0, 1.7});
  EXPECT_EQ(wide.layoutType(), 2u);
  EXPECT_FALSE(wide.isFlipped());
  EXPECT_NEAR(wide.videoSidePercentage(), 1.0, kTolerance);
  EXPECT_NEAR(wide.videoPercentage(), 0.95, kTolerance);
  // Service layout 9 is unknown and reads as 0. The flip value 3 shows that a nonzero number
  // counts as flipped, not just 1.
  VLPSRecordLayoutModel odd(ps::PSRecordLayout{9, 3, -0.2});
  EXPECT_EQ(odd.layoutType(), 0u);
  EXPECT_TRUE(odd.isFlipped());
  EXPECT_NEAR(odd.videoSidePercentage(), 0.0, kTolerance);

  // Out of range sides are clamped on the way out too.
  VLPSRecordLayoutModel seven(7);
  seven.setVideoSidePercentage(1.4);
  seven.setIsFlipped(true);
  auto out = seven.psRecordLayout();
  EXPECT_EQ(out.layoutType, 1);
  EXPECT_EQ(out.flipped, 1);
  EXPECT_NEAR(out.videoSide, 1.0, kTolerance);

  // Client and service number the same layouts in a different order, so a plain cast would pick
  // the wrong one: client 1 is service 4, while client 4 is service 3. One table drives both
  // directions and keeps them inverse.
  const std::pair<unsigned long, std::int32_t> map[] = {{0, 1}, {1, 4}, {2, 5}, {3, 2}, {4, 3}};
  for (auto [module, service] : map) {
    EXPECT_EQ(VLPSRecordLayoutModel::psLayoutType(module), service);
    EXPECT_EQ(VLPSRecordLayoutModel::layoutType(service), module);
  }
  EXPECT_EQ(VLPSRecordLayoutModel::layoutType(0), 0u);
  EXPECT_EQ(VLPSRecordLayoutModel::layoutType(-4), 0u);
}

TEST(RecordTest, LayoutEqualityAndHash) {
  auto a = std::make_shared<VLPSRecordLayoutModel>(3);
  auto b = std::make_shared<VLPSRecordLayoutModel>(3);
  EXPECT_TRUE(a->isEqual(a));
  EXPECT_TRUE(a->isEqual(b));
  EXPECT_EQ(a->hash(), b->hash());
  // For layout 3 with default sides, 3 * 10 plus the flip flag gives 30, or 31 once flipped. That
  // is XORed with the video percentage in thousandths, 0.3 giving 300. Records that compare equal
  // have to hash alike.
  EXPECT_EQ(a->hash(), (30u) ^ 300u);
  b->setIsFlipped(true);
  EXPECT_FALSE(a->isEqual(b));
  EXPECT_EQ(b->hash(), (31u) ^ 300u);
  EXPECT_FALSE(a->isEqual(std::make_shared<VLPSLimitationInfo>()));
  EXPECT_FALSE(a->isEqual(nullptr));
  // A side below 0.05 stores a negative share; hashing it stays defined.
  a->setVideoSidePercentage(0.0);
  (void)a->hash();
}

TEST(RecordTest, UploadResultsConvertStatusAndErrorCodes) {
  const std::pair<std::int32_t, long> reasons[] = {{1001, 1},  {1005, 5},  {1006, 0}, {1009, 0},  {1010, 6},
                                                   {1012, 8},  {1014, 10}, {1015, 0}, {2001, 11}, {2002, 12},
                                                   {2003, 13}, {2004, 0},  {0, 0},    {-1001, 0}};
  for (auto [code, reason] : reasons) EXPECT_EQ(VLPSUploadResult::convertErrorReason(code), reason) << code;
  for (std::int32_t status : {0, 4, -1}) EXPECT_EQ(VLPSUploadResult::convertStatus(status), 0);
  for (std::int32_t status : {1, 2, 3}) EXPECT_EQ(VLPSUploadResult::convertStatus(status), status);

  // Status 4 lies outside 1 to 3 and becomes 0. The raw code 1012 stays readable beside its
  // converted reason 8, which matters for codes that share reason 0. The final 5 reads as a true
  // flag.
  ps::PSUploadResult record{42, Bsk::CStringT<char>("web-7"), 4, 1012, 5};
  auto result = VLPSUploadResult::initWithCppResult(&record);
  EXPECT_EQ(result->recordingID(), 42u);
  EXPECT_EQ(result->webRecordingID(), "web-7");
  EXPECT_EQ(result->status(), 0);
  EXPECT_EQ(result->errorReason(), 8);
  EXPECT_EQ(result->errorReasonValue(), 1012);
  EXPECT_TRUE(result->retryable());
  // An empty web ID turns into no value, and a null record still yields a default result, so
  // callers get an object to read in both cases.
  record.webRecordingID = Bsk::CStringT<char>("");
  EXPECT_EQ(VLPSUploadResult::initWithCppResult(&record)->webRecordingID(), std::nullopt);
  EXPECT_EQ(VLPSUploadResult::initWithCppResult(nullptr)->recordingID(), 0u);
}

TEST(RecordTest, SmallRecordsKeepTheirValues) {
  VLPSLimitationInfo limits;
  limits.setCanCreate(false);
  EXPECT_TRUE(limits.success());
  // Success goes by the return code, not by the permission: refusing creation left it true above,
  // and code 3 makes it false although creation is allowed.
  limits.setReturnCode(3);
  limits.setCanCreate(true);
  EXPECT_FALSE(limits.success());

  // 1 << 40 does not fit in 32 bits, so a size narrowed on the way would read back as 0.
  VLPSRecordingStatistics stats(1, 1ull << 40, 3, 4, 5, 6);
  EXPECT_EQ(stats.recordedDataSize(), 1ull << 40);
  EXPECT_EQ(stats.uploadedDuration(), 6u);

  VLPSBioInfoVerifyStatus status;
  EXPECT_EQ(status.deviceID(), "");
  EXPECT_EQ(status.verifyStatus(), 0);
}

TEST(RecordTest, ActionTokensFromServiceFormAndBack) {
  ps::PSAsyncRecordingActionToken service{2, Bsk::CStringT<char>(R"({"from":"clips"})")};
  auto token = VLPSActionToken::initWithActionToken(&service);
  EXPECT_EQ(token->actionType(), 2u);
  EXPECT_EQ(token->webRecordInfo(), R"({"from":"clips"})");
  EXPECT_EQ(token->from(), "clips");

  // The round trip does not restore an unknown type: 7 is read as 1 and goes back as 1. Empty text
  // becomes no value and then an empty string again.
  service = {7, Bsk::CStringT<char>("")};
  token = VLPSActionToken::initWithActionToken(&service);
  EXPECT_EQ(token->actionType(), 1u);
  EXPECT_EQ(token->webRecordInfo(), std::nullopt);
  auto back = token->psActionToken();
  EXPECT_EQ(back.actionType, 1u);
  EXPECT_TRUE(back.webRecordInfo.IsEmpty());

  for (auto [type, ps] : {std::pair<unsigned long, std::uint32_t>{0, 1}, {7, 1}, {1, 1}, {2, 2}})
    EXPECT_EQ(VLPSActionToken::psActionType(type), ps) << type;
  EXPECT_EQ(VLPSActionToken::actionType(2u), 2u);
  EXPECT_EQ(VLPSActionToken::actionType(0u), 1u);
}

TEST(RecordTest, ActionTokensFromRecordText) {
  const std::string avatar = R"({"recordType":"createAvatar","from":"meeting"})";
  auto token = VLPSActionToken::initWithRecordInfo(avatar);
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(token->actionType(), 2u);
  EXPECT_EQ(token->from(), "meeting");
  EXPECT_EQ(token->webRecordInfo(), avatar);
  EXPECT_EQ(token->psActionToken().webRecordInfo.str(), avatar);
  auto clip = VLPSActionToken::initWithRecordInfo(R"({"recordType":"recordingClip"})");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->actionType(), 1u);
  EXPECT_EQ(clip->from(), std::nullopt);

  // A token needs a JSON object whose recordType is a known string; anything else gives null. The
  // 100 nested arrays are well-formed JSON but hold no object at the top, and the array around a
  // valid object fails for the same reason.
  for (const std::optional<std::string>& bad :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("{\"recordType\":2}"),
        std::optional<std::string>("{\"recordType\":\"other\"}"),
        std::optional<std::string>("[{\"recordType\":\"createAvatar\"}]"),
        std::optional<std::string>("{\"recordType\":\"createAvatar\""), std::optional<std::string>("{}"),
        std::optional<std::string>(std::string(100, '[') + std::string(100, ']'))})
    EXPECT_EQ(VLPSActionToken::initWithRecordInfo(bad), nullptr) << bad.value_or("(nil)");
}

TEST(RecordTest, FromIsDerivedOnlyWhenTheTextChangesAndHasANonEmptyFrom) {
  VLPSActionToken token;
  const std::string text = R"({"from":"a"})";
  token.setWebRecordInfo(text);
  EXPECT_EQ(token.from(), "a");
  token.setFrom("changed");
  token.setWebRecordInfo(text);  // same text: not derived again
  EXPECT_EQ(token.from(), "changed");
  // Each text differs from the one before, so the setter does examine it, but none has a non-empty
  // string under the key. The value set by hand has to survive, and clearing the text afterwards
  // does not clear it either.
  for (const char* keeps : {R"({"from":""})", R"({"from":3})", "not json", R"(["from"])"}) {
    token.setWebRecordInfo(keeps);
    EXPECT_EQ(token.from(), "changed") << keeps;
  }
  token.setWebRecordInfo(std::nullopt);
  EXPECT_EQ(token.from(), "changed");
  token.setWebRecordInfo(R"({"from":"b"})");
  EXPECT_EQ(token.from(), "b");
}
