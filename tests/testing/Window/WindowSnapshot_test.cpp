/*
 * Checks the SVG that WindowSnapshot draws of a window and the colours it picks for an appearance.
 * TinyWindow builds one small view tree; the first test draws it in light and dark and searches
 * the text for pieces with exact coordinates. The second test needs no window and asks paintOf for
 * single colours.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSWindow.h"
#include "Starling/Controls.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLBackgroundView.h"
#include "Starling/VLBlockView.h"
#include "testing/Window/WindowSnapshot.h"

namespace {

using velt_testing::WindowSnapshot;

// A window of a few views, one nested, each kind the picture draws once.
struct TinyWindow {
  std::shared_ptr<NSWindow> window = NSWindow::make({{0, 0}, {200, 100}}, NSWindowStyleMaskTitled);

  TinyWindow() {
    auto content = std::make_shared<NSView>(NSRect{{0, 0}, {200, 100}});
    window->setContentView(content);
    auto fill = std::make_shared<VLBackgroundView>(NSRect{{10, 10}, {50, 20}});
    // The first colour is for light, the second for dark; they differ so that the test can tell
    // the appearances apart.
    fill->setBackgroundColor(NSColor::withHex(0x112233, 0x445566));
    content->addSubview(fill);
    // Drawing code's coordinates are its bounds': the stroke lands at the box's place.
    auto box = std::make_shared<NSView>(NSRect{{100, 50}, {60, 40}});
    // Its frame is in the box's coordinates: 100 + 5 and 50 + 6 put it at (105, 56) in the window.
    // The line of width 2 then takes 1 off each side, so 20 x 10 is drawn as 18 x 8.
    auto stroked = std::make_shared<VLBlockView>(NSRect{{5, 6}, {20, 10}});
    stroked->setDrawBlock([](NSRect bounds) {
      auto& context = NSGraphicsContext::currentContext();
      context.setStrokeColor(NSColor::withHex(0xAA0000, 0x00AA00));
      context.stroke(bounds, 0, 0, 2);
    });
    box->addSubview(stroked);
    content->addSubview(box);
    // Holds characters that XML reserves and a lone byte FF, which is not valid UTF-8, so escaping
    // and replacement are both tried.
    auto label = NSTextField::labelWithString("a<b & \"c\" \xFF");
    label->setFrame({{10, 40}, {100, 17}});
    content->addSubview(label);
    // Centred at its own size, as the view fits images only down.
    auto icon = std::make_shared<NSImageView>(NSRect{{150, 10}, {32, 32}});
    icon->setImage(resourceSvgImage("Alert_Info_Black"));
    content->addSubview(icon);
    // A name that would climb out of the folder is no image of it.
    auto escape = std::make_shared<NSImageView>(NSRect{{150, 60}, {16, 16}});
    escape->setImage(std::make_shared<NSImage>("../images/Alert_Info_Black", NSSize{16, 16}));
    content->addSubview(escape);
    auto hidden = NSTextField::labelWithString("not shown");
    hidden->setHidden(true);
    content->addSubview(hidden);
  }
};

TEST(WindowSnapshotTest, DrawsFramesFillsStrokesTextsAndImagesInWindowCoordinates) {
  struct Case {
    bool dark;
    const char* fill;
    const char* stroke;
  };
  for (const Case& c : {Case{false, "#112233", "#AA0000"}, Case{true, "#445566", "#00AA00"}}) {
    SCOPED_TRACE(c.dark ? "dark" : "light");
    TinyWindow tiny;
    const std::string svg =
        WindowSnapshot(c.dark, starling_controls::resourceDirectory() / "images").svgOf(*tiny.window);
    // Found at 0 means that the text starts with the svg element, sized as the 200 x 100 content.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"", 0), 0u) << svg;
    EXPECT_NE(svg.find("<g data-view=\"NSView\" data-frame=\"100 50 60 40\">"), std::string::npos) << svg;
    EXPECT_NE(svg.find(std::string("<rect x=\"10\" y=\"10\" width=\"50\" height=\"20\" fill=\"") + c.fill + "\"/>"),
              std::string::npos)
        << svg;
    // Inside the block view's frame (105, 56), by half the line.
    EXPECT_NE(svg.find(std::string("<rect x=\"106\" y=\"57\" width=\"18\" height=\"8\" fill=\"none\" stroke=\"") +
                       c.stroke + "\" stroke-width=\"2\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; \xEF\xBF\xBD</text>"), std::string::npos) << svg;
    // The label's frame starts at y 40; SVG places text by its baseline, here 13 lower.
    EXPECT_NE(svg.find("<text x=\"10\" y=\"53\""), std::string::npos) << svg;
    // A 16 x 16 image in a 32 x 32 view leaves 8 on each side: 150 + 8 and 10 + 8.
    EXPECT_NE(svg.find("<svg x=\"158\" y=\"18\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\" "
                       "preserveAspectRatio=\"none\" data-image=\"Alert_Info_Black\"><svg xmlns="),
              std::string::npos)
        << svg;
    EXPECT_EQ(svg.find("data-image=\"../"), std::string::npos) << svg;
    EXPECT_EQ(svg.find("not shown"), std::string::npos) << svg;
  }
}

TEST(WindowSnapshotTest, TokensAndThemedColoursTakeTheAppearancesValues) {
  struct Case {
    NSColor color;
    bool dark;
    std::uint32_t rgb;
    double alpha;
  };
  // One colour under both appearances must change value and alpha together. An unknown token gives
  // magenta at full alpha rather than no paint.
  const Case cases[] = {
      {NSColor::withHex(0x010203, 0x040506, 0.5, 0.25), false, 0x010203, 0.5},
      {NSColor::withHex(0x010203, 0x040506, 0.5, 0.25), true, 0x040506, 0.25},
      // A token the kit fixes, and one only the picture gives a value.
      {NSColor::withToken("subtleNeutralPressed"), true, 0xFFFFFF, 0.12},
      {NSColor::withToken("vlBtnTriHoverBgColor"), false, 0xE4E4E9, 1},
      {NSColor::withToken("vlBtnTriHoverBgColor"), true, 0x3A3A40, 1},
      {NSColor::withToken("noSuchToken"), false, 0xFF00FF, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.color.description());
    // The image folder does not exist, as colours need no files.
    auto paint = WindowSnapshot(c.dark, "/nonexistent").paintOf(c.color);
    // Stops the case on an empty result, which the next lines would read through.
    ASSERT_TRUE(paint);
    EXPECT_EQ(paint->rgb, c.rgb);
    EXPECT_DOUBLE_EQ(paint->alpha, c.alpha);
  }
  // A pattern image has no single colour to give, so the result is empty.
  EXPECT_FALSE(WindowSnapshot(false, "/nonexistent").paintOf(NSColor::withPatternImage("tile")));
}

}  // namespace
