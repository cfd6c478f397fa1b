#include <gtest/gtest.h>

#include <memory>

#include "Starling/NSString+VLHTMLSnippet.h"
#include "Starling/VLButton.h"
#include "Starling/VLHexColor.h"

namespace {

// The tag becomes a run holding its view, with the attributes of the text
// around it; text on both sides keeps its run; a tag without a view stays.
TEST(HTMLSnippetTest, TagsBecomeAttachmentsWithTheirRunsAttributes) {
  auto link = std::make_shared<VLButton>();
  auto color = VLHexColor(0x636376, 0xF2F2F7);
  auto snippet = vl_trans2HtmlSnippetFontLabel("Trial ends. <vlview key=1> and <vlview key=2>.", 13, color);
  ASSERT_EQ(snippet.runs().size(), 1u);
  EXPECT_EQ(snippet.runs()[0].attributes.font, NSFont::systemFontOfSize(13));
  auto parsed = vl_parseHTMLSnippetWithAttachments(snippet, {{"1", link}});
  ASSERT_EQ(parsed.runs().size(), 3u);
  EXPECT_EQ(parsed.runs()[0].text, "Trial ends. ");
  EXPECT_EQ(parsed.runs()[1].attributes.attachment, link);
  EXPECT_EQ(parsed.runs()[1].text, "\xEF\xBF\xBC");
  EXPECT_EQ(parsed.runs()[1].attributes.color, color);
  EXPECT_EQ(parsed.runs()[2].text, " and <vlview key=2>.");
  EXPECT_EQ(parsed.runs()[2].attributes.attachment, nullptr);
}

TEST(HTMLSnippetTest, BlankTexts) {
  for (const char* blank : {"", " ", "  \t\n", "\xE3\x80\x80"}) EXPECT_TRUE(vl_isEmptyOrSpacesOnly(blank)) << blank;
  for (const char* text : {"5", " 40 minutes "}) EXPECT_FALSE(vl_isEmptyOrSpacesOnly(text)) << text;
}

}  // namespace
