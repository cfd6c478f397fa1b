/*
 * Checks the snapshot command by comparing the SVG pictures it writes with the view frames the
 * tree command prints in the same run. parseTree turns that printout into window coordinates,
 * textElementOf finds a title in a picture, and inside ties the two together. When rsvg-convert is
 * installed, the pictures are also rendered to PNG and sampled for the selected row's colour. A
 * second test covers the snapshots that are refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "AppKit/NSGeometry.h"
#include "ImageIO/ImageIO.h"
#include "VeltHostScripts.h"

namespace {

// A view of `tree`'s printout, its frame summed up to the window.
struct TreeView {
  int depth = 0;
  std::string className;
  NSRect frame{};
  std::string line;
};

// Each two spaces of indentation count as one level. Lines without a class name followed by four
// numbers in parentheses, such as the command's own echo, are skipped.
std::vector<TreeView> parseTree(const std::string& tree) {
  std::vector<TreeView> views;
  std::vector<NSPoint> origins;
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    auto start = line.find_first_not_of(' ');
    auto open = line.find(" (");
    if (start == std::string::npos || open == std::string::npos) continue;
    TreeView view{static_cast<int>(start / 2), line.substr(start, open - start), {}, line};
    double x, y, w, h;
    if (std::sscanf(line.c_str() + open, " (%lf, %lf, %lf, %lf)", &x, &y, &w, &h) != 4) continue;
    // Keeps just the origins of this line's ancestors, so back() is the parent. After a view at
    // depth 5, a line at depth 3 cuts the list from six entries to three. A parent at (10, 20)
    // then puts a child printed at (5, 6) at (15, 26).
    origins.resize(static_cast<std::size_t>(view.depth));
    NSPoint parent = origins.empty() ? NSPoint{0, 0} : origins.back();
    view.frame = {{parent.x + x, parent.y + y}, {w, h}};
    origins.push_back(view.frame.origin);
    views.push_back(view);
  }
  return views;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Goes through the source once, so the ampersand of an entity is not escaped again: "A & <B>"
// becomes "A &amp; &lt;B&gt;".
std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text)
    out += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '"' ? "&quot;" : std::string(1, c);
  return out;
}

// The x and y of the <text> element that shows exactly the text.
std::optional<NSPoint> textElementOf(const std::string& svg, const std::string& text) {
  // The bracket before and the closing tag after make the match exact: "Video" does not find
  // "Video & Effects".
  auto end = svg.find(">" + xmlEscaped(text) + "</text>");
  if (end == std::string::npos) return std::nullopt;
  auto start = svg.rfind("<text ", end);
  NSPoint at;
  // x and y must be the element's first two attributes, in that order; otherwise the text counts
  // as not found.
  if (start == std::string::npos || std::sscanf(svg.c_str() + start, "<text x=\"%lf\" y=\"%lf\"", &at.x, &at.y) != 2)
    return std::nullopt;
  return at;
}

// The left and top edges belong to the rectangle, the right and bottom ones do not, so a point on
// the border of two stacked rows is in the lower one only.
bool inside(NSPoint p, NSRect r) {
  return p.x >= r.origin.x && p.x < r.origin.x + r.size.width && p.y >= r.origin.y && p.y < r.origin.y + r.size.height;
}

// The Settings window drawn twice, light then dark: every side-bar title is a
// text element where tree puts its field, inside its row; a real renderer
// draws each picture at the window's size, and the selected row shows its
// fill in each appearance.
TEST(VeltHostSnapshotTest, TheSettingsWindowDrawsItsSideBarInBothAppearances) {
  ScratchFolder folder("velt-snapshot");
  ASSERT_TRUE(folder.made());
  const auto light = folder / "light.svg", dark = folder / "dark.svg";
  bool clean = false;
  const std::string output = runScript(afterStartUp("show 1\n"
                                                    "tree\n"
                                                    "snapshot " +
                                                    light.string() +
                                                    "\n"
                                                    "system-appearance dark\n"
                                                    "snapshot " +
                                                    dark.string() + " Settings\n"),
                                       clean);
  SCOPED_TRACE(output);
  EXPECT_TRUE(clean);
  expectIn(output, "> snapshot " + light.string() + "\n  wrote " + light.string() + "\n");
  expectIn(output, "> snapshot " + dark.string() + " Settings\n  wrote " + dark.string() + "\n");

  auto treeStart = output.find("> tree\n"), treeEnd = output.find("> snapshot");
  ASSERT_NE(treeStart, std::string::npos);
  const auto views = parseTree(output.substr(treeStart, treeEnd - treeStart));
  ASSERT_FALSE(views.empty());
  const NSSize window = views.front().frame.size;
  std::optional<NSRect> selectedRow;
  int titles = 0;
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i].className != "VLSettingSideBarRowView") continue;
    const NSRect row = views[i].frame;
    if (views[i].line.find(" selected") != std::string::npos) selectedRow = row;
    // The printout lists a view's descendants right after it, so the row ends at the first line
    // that is no deeper than the row itself.
    for (std::size_t j = i + 1; j < views.size() && views[j].depth > views[i].depth; ++j) {
      auto quote = views[j].line.find(" text=\"");
      if (views[j].className != "NSTextField" || quote == std::string::npos) continue;
      // Skips the 7 characters of the text marker and drops the closing quote, so the text has to
      // be the last thing on the line.
      const std::string title = views[j].line.substr(quote + 7, views[j].line.size() - quote - 8);
      SCOPED_TRACE(title);
      ++titles;
      for (const auto& file : {light, dark}) {
        auto at = textElementOf(readFile(file), title);
        ASSERT_TRUE(at) << file;
        // Only x is compared exactly: the y of an SVG text element is its baseline, not the top of
        // the field, so it just has to fall within the row.
        EXPECT_EQ(at->x, views[j].frame.origin.x);
        EXPECT_TRUE(inside(*at, row)) << at->x << "," << at->y;
      }
    }
  }
  // Keeps the loop above from passing without having compared any titles.
  EXPECT_GT(titles, 1);
  ASSERT_TRUE(selectedRow);

  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "rsvg-convert is not installed (Debian package librsvg2-bin): the pictures are not rendered";
  struct Case {
    std::filesystem::path svg;
    std::uint32_t selectedFill;  // 0xRRGGBB
  };
  for (const Case& c : {Case{light, 0x0E71EB}, Case{dark, 0x2D8CFF}}) {
    SCOPED_TRACE(c.svg.string());
    auto png = c.svg, errors = c.svg;
    png.replace_extension(".png");
    errors.replace_extension(".errors");
    // Rendering at the window's own size makes one point one pixel, so the frames from tree serve
    // as pixel positions below.
    const std::string command = "rsvg-convert --width " + std::to_string(static_cast<int>(window.width)) +
                                " --height " + std::to_string(static_cast<int>(window.height)) + " --output " +
                                shellQuoted(png.string()) + " " + shellQuoted(c.svg.string()) + " 2>" +
                                shellQuoted(errors.string());
    ASSERT_EQ(std::system(command.c_str()), 0) << readFile(errors);
    // A renderer's warning fails the test even when it exits with 0.
    EXPECT_EQ(readFile(errors), "");
    auto bitmap = ImageIOReadFile(png.string());
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, static_cast<std::uint32_t>(window.width));
    EXPECT_EQ(bitmap->height, static_cast<std::uint32_t>(window.height));
    // Above the row's title and past its rounded corner.
    const NSRect row = *selectedRow;
    for (NSPoint probe : {NSPoint{row.origin.x + 16, row.origin.y + 3},
                          NSPoint{row.origin.x + row.size.width - 16, row.origin.y + row.size.height - 3}}) {
      // The shift drops the lowest byte to leave 0xRRGGBB: 0x0E71EBFF becomes 0x0E71EB.
      auto pixel = bitmap->pixelAt(static_cast<std::uint32_t>(probe.x), static_cast<std::uint32_t>(probe.y));
      EXPECT_EQ(pixel >> 8, c.selectedFill) << std::hex << pixel << " at " << std::dec << probe.x << "," << probe.y;
    }
  }
}

// The first snapshot names a window that is not shown and must leave no file behind; the second is
// given a folder as its file. Finding both messages also shows that the script goes on after a
// failed command.
TEST(VeltHostSnapshotTest, AMissingWindowOrAnUnwritableFileIsRefused) {
  ScratchFolder folder("velt-snapshot");
  ASSERT_TRUE(folder.made());
  bool clean = true;
  const std::string output = runScript(afterStartUp("show 1\n"
                                                    "snapshot " +
                                                    (folder / "x.svg").string() +
                                                    " Nowhere\n"
                                                    "snapshot " +
                                                    folder.path().string() + "\n"),
                                       clean);
  SCOPED_TRACE(output);
  EXPECT_FALSE(clean);
  expectInOrder(output, {"  no window \"Nowhere\" on screen (shown: \"Settings\")\n",
                         "  cannot write " + folder.path().string() + "\n"});
  EXPECT_FALSE(std::filesystem::exists(folder / "x.svg"));
}

}  // namespace
