#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "App/PTAppControls.h"
#include "Egret/Controls.h"
#include "Merlin/VLLogSink.h"
#include "Starling/VLConstraintMaker.h"
#include "VirtualEffects/Model/VLVirtualEffectsHelpLinks.h"
#include "VirtualEffects/View/VLVirtualEffectsFrameTiles.h"
#include "support/VeltModuleTest.h"

namespace {

class VideoHeaderTest : public VeltModuleTest {
 protected:
  static std::string link(VLVideoSectionHeadView& header) {
    const auto& help = header.notSeeVideHelpButton()->helpAttributedString();
    return help ? help->runs().back().attributes.link : std::string("(no help)");
  }
};

// A stand-alone meeting asks only its conference context; any other
// process asks only the web service. The main copy always asks the web service.
TEST_F(VideoHeaderTest, TheGovernmentQuestionPicksTheSupportLink) {
  struct Case {
    const char* name;
    bool standalone, contextGov, webGov, main;
    bool gov;
  };
  const Case cases[] = {
      {"stand-alone, context says yes", true, true, false, false, true},
      {"stand-alone, web service alone says yes", true, false, true, false, false},
      {"in the main application, web service says yes", false, false, true, false, true},
      {"in the main application, context alone says yes", false, true, false, false, false},
      {"main copy ignores the context", true, true, false, true, false},
  };
  egret_controls::setConfContextPresent(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    app_controls::ptAppFacts().runAsStandaloneMeeting = c.standalone;
    egret_controls::setAnswer("IsGovUser", c.contextGov);
    app_controls::ptAppFacts().govUser = c.webGov;
    auto header = c.main ? VLVECollectionVideoHeadView::make<VLSTVirtualEffectsCollectionVideoHeadView>()
                         : VLVECollectionVideoHeadView::make();
    EXPECT_EQ(header->isGovUser(), c.gov);
    EXPECT_EQ(link(*header),
              c.gov ? VLVirtualEffectsHelpLinks::govSupportURL() : VLVirtualEffectsHelpLinks::supportURL());
  }
  // The link was picked when the help was built; a reused header keeps it.
  app_controls::ptAppFacts().runAsStandaloneMeeting = false;
  app_controls::ptAppFacts().govUser = 1;
  auto header = VLVECollectionVideoHeadView::make();
  app_controls::ptAppFacts().govUser = 0;
  EXPECT_EQ(link(*header), VLVirtualEffectsHelpLinks::govSupportURL());
}

// Without the web service the account is not a government one, and that is
// logged; without a context nothing is.
TEST_F(VideoHeaderTest, AMissingWebServiceIsLoggedAndAnswersNo) {
  VLLogSink::shared().startCapture();
  app_controls::ptAppFacts().govUser = 1;
  app_controls::setPTAppSourcePresent(app_controls::PTAppSource::WebService, false);
  auto header = VLVECollectionVideoHeadView::make();
  EXPECT_FALSE(header->isGovUser());
  EXPECT_TRUE(VLLogSink::shared().contains("webService = NULL"));
  EXPECT_TRUE(VLLogSink::shared().contains("-[VLVECollectionVideoHeadView isGovUser]"));
  // The main copy names itself and links to the default site.
  VLLogSink::shared().takeCapturedLines();
  auto main = VLVECollectionVideoHeadView::make<VLSTVirtualEffectsCollectionVideoHeadView>();
  EXPECT_TRUE(VLLogSink::shared().contains("-[VLSTVirtualEffectsCollectionVideoHeadView isGovUser]"));
  EXPECT_EQ(link(*main), VLVirtualEffectsHelpLinks::supportURL());

  VLLogSink::shared().takeCapturedLines();
  app_controls::ptAppFacts().runAsStandaloneMeeting = true;
  egret_controls::setConfContextPresent(false);
  EXPECT_FALSE(header->isGovUser());
  EXPECT_TRUE(VLLogSink::shared().takeCapturedLines().empty());
}

// The title reads the localised "Video" with no role; the help text is the
// tip, a line break and the support link without an underline.
TEST_F(VideoHeaderTest, TitleLineAndHelpAsBuiltAndPlaced) {
  auto header = VLVECollectionVideoHeadView::make();
  EXPECT_EQ(header->titleLabel()->stringValue(), localizedString("Video"));
  EXPECT_EQ(header->titleLabel()->accessibilityRole(), "");
  EXPECT_EQ(header->notSeeVideLabel()->stringValue(), localizedString("LN_VideoSetting_Trouble_Desc_420123"));
  const auto& help = header->notSeeVideHelpButton()->helpAttributedString();
  ASSERT_TRUE(help);
  ASSERT_EQ(help->runs().size(), 2u);
  EXPECT_EQ(help->runs()[0].text, localizedString("LN_VideoSetting_Trouble_Tip_420123") + "\n");
  EXPECT_EQ(help->runs()[1].text, localizedString("LN_VideoSetting_Trouble_Support_420123"));
  EXPECT_EQ(help->runs()[1].attributes.underlineColor, NSColor::clearColor());

  header->setFrame({{0, 0}, {600, 40}});
  vl_layoutConstraints(header);
  const auto& icon = header->notSeeVideHelpButton();
  EXPECT_DOUBLE_EQ(header->titleLabel()->frame().minX(), 5);
  EXPECT_DOUBLE_EQ(icon->frame().maxX(), 600 - 16);
  EXPECT_DOUBLE_EQ(header->notSeeVideLabel()->frame().maxX(), icon->frame().minX() - 7);
}

}  // namespace
