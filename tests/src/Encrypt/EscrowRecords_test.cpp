#include <gtest/gtest.h>

#include <limits>

#include "Encrypt/Escrow/VLEscrowPromptData.h"
#include "Encrypt/Escrow/VLEscrowSettingInfoData.h"
#include "Encrypt/Escrow/VLEscrowUIActionData.h"
#include "Encrypt/Escrow/VLEscrowVoicemailItem.h"
#include "Wren/VLEncryptBackupKeyGenerateData.h"
#include "Wren/VLEncryptIdentityData.h"

namespace {

using namespace VlPTKbCryptoNS;

TEST(EscrowRecords, PromptsKeepEveryCommandAndLeaveTheCallIdToTheSink) {
  for (std::uint64_t command : {0ull, 1ull, 11ull, 999ull}) {
    VlWebPromptText prompt;
    prompt.command = command;
    prompt.identityAndDevices.seqno = 31;
    prompt.backupKeyResult.backupKey = "K-1";
    prompt.title = "not read";
    prompt.webPromptRequest = "request-blob";
    prompt.allowUserCreateBackupKey = command % 2 == 1;
    auto data = VLEscrowPromptData::escrowPromptDataBy(prompt);
    EXPECT_EQ(data->commandType(), command);
    ASSERT_NE(data->identityData(), nullptr);
    EXPECT_EQ(data->identityData()->seqno(), 31u);
    EXPECT_EQ(data->backupKeyData()->backupKey(), "K-1");
    EXPECT_EQ(data->callId(), "");
    EXPECT_EQ(data->web_prompt_request_().str(), "request-blob");
    EXPECT_EQ(data->allowUserCreateBackupKey(), command % 2 == 1);
  }
}

TEST(EscrowRecords, TheUsersAnswerBecomesTheServiceRecord) {
  struct Case {
    std::vector<std::string> ids;
    std::optional<std::string> key;
    std::vector<std::string> sentIds;
    std::string sentKey;
  };
  for (const auto& c : std::vector<Case>{
           {{}, std::nullopt, {}, ""}, {{"a", "b"}, std::nullopt, {"a", "b"}, ""}, {{}, "KEY-22", {}, "KEY-22"}}) {
    auto action = std::make_shared<VLEscrowUIActionData>();
    action->setToRevokeArray(c.ids);
    if (c.key) action->setBackupKey(*c.key);
    auto data = action->getEscrowUIData();
    std::vector<std::string> ids;
    for (auto& id : data.toRevokeDeviceIds) ids.push_back(id.str());
    EXPECT_EQ(ids, c.sentIds);
    EXPECT_STREQ(data.backupKey.c_str(), c.sentKey.c_str());
  }
}

TEST(EscrowRecords, SettingsFlagsAreYesForAnyNonZeroValue) {
  struct Case {
    std::int32_t value;
    bool flag;
  };
  for (const auto& c : std::vector<Case>{{0, false}, {1, true}, {2, true}, {-1, true}}) {
    auto info = VLEscrowSettingInfoData::escrowPromptDataBy({c.value, "approver@example.com", "help desk", c.value});
    EXPECT_EQ(info->enableEscrow(), c.flag) << c.value;
    EXPECT_EQ(info->allowUserBackupKey(), c.flag) << c.value;
    EXPECT_EQ(info->escrowDeviceApprovalContact(), "approver@example.com");
    EXPECT_EQ(info->usersDeviceRecoveryContact(), "help desk");
  }
}

TEST(EscrowRecords, VoicemailItemsCarryEveryFieldOneToOne) {
  struct Case {
    std::optional<std::string> metadata;
    std::uint32_t duration;
  };
  for (const auto& c :
       std::vector<Case>{{std::nullopt, 0}, {"", 61}, {"meta", std::numeric_limits<std::uint32_t>::max()}}) {
    VlSIPVoiceMailItem item;
    item.voicemailID = "vm1";
    item.createTime = Bsk::Time::FromTimeT(1717243200);
    item.fromUserName = "Ada";
    item.fromPhoneNumber = "+1555";
    item.fromJid = "ada@jid";
    item.fwdExtID = "ext1";
    item.fwdExtName = "Front desk";
    item.isRestricted = true;
    item.isPhoneNumberVerified = false;
    item.isAdvanceEncrypted = true;
    if (c.metadata) item.encryptionMetadata = Bsk::CStringT<char>(*c.metadata);
    item.mediaFileID = "m1";
    item.playUrl = "https://play.example/1";
    item.downloadUrl = "https://dl.example/1";
    item.mediaFileDuration = c.duration;
    item.mediaFormat = "mp3";
    item.ownerUserID = "u1";
    auto v = VLEscrowVoicemailItem::initWithItem(item);
    EXPECT_EQ(v->voicemailID, "vm1");
    EXPECT_EQ(v->createTime, 1717243200);
    EXPECT_EQ(v->fromUserName, "Ada");
    EXPECT_EQ(v->fromPhoneNumber, "+1555");
    EXPECT_EQ(v->fromJid, "ada@jid");
    EXPECT_EQ(v->fwdExtID, "ext1");
    EXPECT_EQ(v->fwdExtName, "Front desk");
    EXPECT_TRUE(v->isRestricted);
    EXPECT_FALSE(v->isPhoneNumberVerified);
    EXPECT_TRUE(v->isAdvanceEncrypted);
    EXPECT_EQ(v->encryptionMetadata, c.metadata);
    EXPECT_EQ(v->mediaFileID, "m1");
    EXPECT_EQ(v->playUrl, "https://play.example/1");
    EXPECT_EQ(v->downloadUrl, "https://dl.example/1");
    EXPECT_EQ(v->mediaFileDuration, static_cast<std::int64_t>(c.duration));
    EXPECT_EQ(v->mediaFormat, "mp3");
    EXPECT_EQ(v->ownerUserID, "u1");
  }
}

}  // namespace

#include "AppKit/NSTextField.h"
#include "Encrypt/Panel/VLEncryptTopView.h"
#include "Starling/VLUtil.h"

namespace {

// The labels are measured at the width less 80: at 600 the long title takes
// two lines, at 440 three.
TEST(EncryptTopView, HeightIsFortyTitleSixteenTextAtTheWidthLessTheMargins) {
  std::string title(50, 'T');  // 50 x 14.4 = 720 points at 24 bold
  std::string text(100, 'c');  // 100 x 7.8 = 780 points at 13
  struct Case {
    double width, titleLines, textLines;
  };
  for (const auto& c : std::vector<Case>{{600, 2, 2}, {440, 2, 3}}) {
    auto view = VLEncryptTopView::make({{0, 0}, {c.width, 10}});
    view->updateWithTitle(title, text);
    double measure = c.width - 80;
    NSStringAttributes t;
    t.font.pointSize = 24;
    t.font.bold = true;
    NSStringAttributes x;
    x.font.pointSize = 13;
    double expected = VLUtil::heightForWidth(measure, NSMutableAttributedString(title, t)) + 56 +
                      VLUtil::heightForWidth(measure, NSMutableAttributedString(text, x));
    EXPECT_EQ(view->calculateTotalHeight(), expected) << c.width;
    EXPECT_EQ(view->titleLabel()->superview(), view);
    EXPECT_EQ(expected, 56 + c.titleLines * 30 + c.textLines * 17) << c.width;
  }
  auto empty = VLEncryptTopView::make({{0, 0}, {600, 10}});
  empty->updateWithTitle(std::nullopt, std::nullopt);
  double emptyLines = VLUtil::heightForWidth(520, NSMutableAttributedString()) * 2;
  EXPECT_EQ(empty->calculateTotalHeight(), 56 + emptyLines);
  empty->updateWithContent("kept");
  empty->updateWithContentByAttr(std::nullopt);
  EXPECT_EQ(empty->contentText().string(), "kept");
}

}  // namespace
