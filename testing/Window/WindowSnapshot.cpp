/*
 * Lays a window out, then walks its view tree and writes the picture as one SVG string. The walk
 * goes parent first: a view opens a group, paints its layer, then what its drawing code records,
 * then the text or image a control keeps, then its subviews, so later output lies on top. Colours
 * go through paintOf, which turns theme overrides and tokens into RGB and alpha for the one
 * appearance the snapshot was built with. The output stream and the id counters belong to a Writer
 * made for a single picture. The free functions at the end choose the window and its appearance.
 */
#include "testing/Window/WindowSnapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <utility>

#include "App/VQApplication.h"
#include "AppKit/NSAppearance.h"
#include "AppKit/NSApplication.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSClipView.h"
#include "AppKit/NSGraphicsContext.h"
#include "AppKit/NSImageView.h"
#include "AppKit/NSTextField.h"
#include "AppKit/NSView.h"
#include "Starling/Controls.h"
#include "Starling/StarlingColor.h"
#include "Starling/StarlingImage.h"
#include "Starling/VLButton.h"
#include "Starling/VLTheme.h"
#include "testing/WindowLayout.h"

namespace velt_testing {

namespace {

// One 0xRRGGBB value for each appearance, with no alpha byte, and one alpha that both share.
struct TokenPaint {
  std::uint32_t light, dark;
  double alpha;
};

// The picture's values for the kit's tokens that the stand-in leaves as
// names (it fixes only those code draws into images).
const std::map<std::string, TokenPaint>& tokenPaints() {
  // Built on the first call and kept until the process ends. Keys match by exact case, which is
  // why textStrongerNeutral and TextStrongerNeutral have an entry each.
  static const std::map<std::string, TokenPaint> paints = {
      {"vlBackground", {0xFFFFFF, 0x1F1F1F, 1}},
      {"vlBackgroundColor", {0xFFFFFF, 0x1F1F1F, 1}},
      {"vlDark", {0x232333, 0x232333, 1}},
      {"vlBlue", {0x0E71EB, 0x2D8CFF, 1}},
      {"vlPriTextColor", {0x131619, 0xFFFFFF, 1}},
      {"vlSecTextColor", {0x6E7680, 0xA6A6AD, 1}},
      {"vlTertiaryTextColor", {0x9A9FA6, 0x7A7A80, 1}},
      {"vlWhiteColor", {0xFFFFFF, 0xFFFFFF, 1}},
      {"vlBlackColor", {0x000000, 0x000000, 1}},
      {"vlBtnPriHoverBgColor", {0x0E71EB, 0x2D8CFF, 1}},
      {"vlBtnTriHoverBgColor", {0xE4E4E9, 0x3A3A40, 1}},
      {"vlLineColor", {0xEDEDF0, 0x2E2E33, 1}},
      {"vlFocusBlueColor", {0x0E71EB, 0x2D8CFF, 1}},
      {"vlPlaceholderStringColor", {0x9A9FA6, 0x7A7A80, 1}},
      {"fillSuccess", {0x00A85A, 0x1DB96B, 1}},
      {"fillDefault", {0xFFFFFF, 0x242428, 1}},
      {"fillSubtleNeutral", {0xF1F1F4, 0x2E2E33, 1}},
      {"fillContrarySubtleTransparent", {0x000000, 0xFFFFFF, 0.04}},
      {"borderPrimary", {0x0E71EB, 0x2D8CFF, 1}},
      {"textNeutral", {0x4A4F55, 0xC8C8CC, 1}},
      {"textStrongerNeutral", {0x0B0C0E, 0xFFFFFF, 1}},
      {"TextStrongerNeutral", {0x0B0C0E, 0xFFFFFF, 1}},
      {"FillDefault", {0xFFFFFF, 0x242428, 1}},
      {"controlColor", {0xFFFFFF, 0x3A3A40, 1}},
      {"vlPopoverTextColor", {0x131619, 0xFFFFFF, 1}},
      {"vlBtnDisableTitleColor", {0xBABACC, 0x5C5C66, 1}},
      {"vlErrorRedColor", {0xE02828, 0xF05050, 1}},
      {"vlBtnTxtNormalTitleColor", {0x0E71EB, 0x2D8CFF, 1}},
      {"vlBtnTxtHoverTitleColor", {0x0B5CD6, 0x4AA0FF, 1}},
      {"vlBtnTxtPressTitleColor", {0x0A4FB8, 0x6BB2FF, 1}},
      {"inverseGlobalDefault", {0x000000, 0xFFFFFF, 1}},
  };
  return paints;
}

// A token nobody gave a value shows in a colour no design uses.
constexpr std::uint32_t kUnknownTokenRGB = 0xFF00FF;
// Resource files are small; a larger one is not ours.
constexpr std::uintmax_t kMaxImageFileBytes = 1 << 20;
// The stand-in's text metric is 0.6 of the point size per character, which a
// monospaced face matches.
constexpr const char* kFontFamily = "DejaVu Sans Mono, monospace";

// %g keeps six significant digits and drops trailing zeros: 12.50 prints as 12.5 and 1234.567 as
// 1234.57. Values within 1e-9 of zero print as 0, so rounding residue and negative zero do not
// show up as 1e-17 or -0.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", std::abs(value) < 1e-9 ? 0 : value);
  return text;
}

// The buffer holds exactly the hash, six digits and the terminator. The mask keeps a set high byte
// from adding digits: 0xFF0E71EB gives #0E71EB.
std::string rgbText(std::uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

// Well-formed UTF-8 with the five XML characters escaped; characters XML
// cannot hold and bytes that are not UTF-8 become U+FFFD.
std::string xmlEscaped(const std::string& text) {
  static const std::string kReplacement = "\xEF\xBF\xBD";
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3
    // and 11110xxx 4. Any other byte, such as a stray continuation byte 0x80, gets 0 and is
    // invalid.
    std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Tested before the loop below looks ahead, so a sequence cut off by the end of the string is
    // not read past that end.
    bool valid = length > 0 && i + length <= text.size();
    // The lead byte gives the top bits and each continuation byte adds six more. For C3 A9, C3 &
    // 0x1F is 3, and 3 << 6 | 0x29 is 0xE9.
    std::uint32_t code = length == 1 ? c : length == 2 ? c & 0x1F : length == 3 ? c & 0x0F : c & 0x07;
    for (std::size_t k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      code = code << 6 | (next & 0x3F);
    }
    // The least code point each length may carry, indexed by length, so overlong forms fail: C0 AF
    // decodes to 0x2F, which is below 0x80.
    static const std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kLeast[length] && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) &&
            code != 0xFFFE && code != 0xFFFF && (code >= 0x20 || code == '\t' || code == '\n' || code == '\r');
    if (!valid) {
      out += kReplacement;
      // Only one byte is skipped, so decoding starts again at the very next one and a good
      // character after a bad lead survives: C3 41 gives U+FFFD and then A.
      ++i;
      continue;
    }
    switch (code) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out.append(text, i, length);
    }
    i += length;
  }
  return out;
}

std::string rectAttributes(NSRect r) {
  return "x=\"" + number(r.origin.x) + "\" y=\"" + number(r.origin.y) + "\" width=\"" + number(r.size.width) +
         "\" height=\"" + number(r.size.height) + "\"";
}

// Resource names are plain names, never paths.
bool isImageName(const std::string& name) {
  // The name is later joined to the images folder, so a slash, a double dot anywhere, a leading
  // dot or an embedded NUL refuses it. An empty name stops here too, before it could become a
  // lookup of ".svg".
  return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos && name.find("..") == std::string::npos;
}

// The leading space in the pattern keeps stroke-width from matching width, and the 3 skips that
// space, the equals sign and the quote. atof stops at the first character that is not part of a
// number, so "24px" gives 24. A missing attribute gives 0, which the caller treats as no size.
double sizeAttribute(const std::string& tag, const char* attribute) {
  auto at = tag.find(std::string(" ") + attribute + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + std::strlen(attribute) + 3);
}

// Builds one picture, so window() is meant to run once on each Writer: the stream is not emptied
// between calls. The snapshot and the images path are held by reference and must outlive it; svgOf
// meets this by using a temporary within one statement.
class Writer {
 public:
  Writer(const WindowSnapshot& snapshot, bool dark, const std::filesystem::path& images)
      : snapshot_(snapshot), dark_(dark), images_(images) {}

  std::string window(const NSWindow& window) {
    auto content = window.contentView();
    // A window with no content view still gives a picture: the size of its own frame, filled with
    // the background.
    NSSize size = content ? content->frame().size : window.frame().size;
    out_ << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(size.width) << "\" height=\""
         << number(size.height) << "\" viewBox=\"0 0 " << number(size.width) << " " << number(size.height) << "\">\n";
    // Painted before the walk so that it lies beneath every view. The content view is placed at
    // 0,0, so picture coordinates start at its top left corner and not at the window's place on
    // the screen.
    fill({{0, 0}, size}, StarlingColor::vlBackground());
    if (content) view(*content, {0, 0});
    out_ << "</svg>\n";
    return out_.str();
  }

 private:
  // The origin is the view's corner in picture coordinates, already summed by the caller; adding
  // the view's own frame origin here would count it twice. A hidden view ends the walk for its
  // whole subtree.
  void view(NSView& view, NSPoint origin) {
    if (view.isHidden()) return;
    const NSRect frame{origin, view.frame().size};
    // Written on the group, so it also fades the subviews: a view at 0.5 inside a parent at 0.5
    // shows at 0.25.
    double opacity = view.alphaValue() * view.layer().opacity;
    std::string clip;
    if (dynamic_cast<const NSClipView*>(&view) || view.layer().masksToBounds) {
      // The clip cuts the view's own drawing and all its subviews to its frame. An SVG clip path
      // uses the coordinates of its user by default, so the frame goes in unchanged. The counter
      // gives each clip its own id, since ids are shared by the whole document.
      clip = "clip" + std::to_string(++clips_);
      out_ << "<clipPath id=\"" << clip << "\"><rect " << rectAttributes(frame) << "/></clipPath>\n";
    }
    out_ << "<g data-view=\"" << xmlEscaped(view.className()) << "\" data-frame=\"" << number(frame.origin.x) << " "
         << number(frame.origin.y) << " " << number(frame.size.width) << " " << number(frame.size.height) << "\"";
    if (opacity < 1) out_ << " opacity=\"" << number(opacity) << "\"";
    if (!clip.empty()) out_ << " clip-path=\"url(#" << clip << ")\"";
    out_ << ">\n";
    layer(view, frame);
    // Subtracting the bounds origin is what makes scrolling show. With the view at (10, 20) and
    // bounds origin (0, 50), content is (10, -30), so a subview at y 50 lands at 20, the top of
    // the frame. Layer and control content use the frame itself and do not scroll.
    const NSPoint content{origin.x - view.bounds().origin.x, origin.y - view.bounds().origin.y};
    drawing(view, content);
    ownContent(view, frame);
    // Subviews come in list order, so a later sibling covers an earlier one. The call needs this->
    // because the parameter hides the method of the same name.
    for (const auto& sub : view.subviews())
      this->view(*sub, {content.x + sub->frame().origin.x, content.y + sub->frame().origin.y});
    out_ << "</g>\n";
  }

  void layer(const NSView& view, NSRect frame) {
    const CALayer& layer = view.layer();
    if (layer.hidden) return;
    // Fill, contents, border, in that order, so an image covering the frame leaves the border
    // visible.
    if (layer.backgroundColor) fill(frame, *layer.backgroundColor, layer.cornerRadius);
    // Layer contents are stretched over the whole frame, unlike the images of image views and
    // buttons, which go through fitted().
    if (layer.contents) image(*layer.contents, frame, 1);
    if (layer.borderWidth > 0 && layer.borderColor)
      stroke(frame, *layer.borderColor, layer.borderWidth, layer.cornerRadius);
  }

  // What the view's drawing code records, moved from its bounds to the window.
  void drawing(NSView& view, NSPoint content) {
    // The context records the drawing instead of painting it. It must be current while drawRect
    // runs, and it is popped before its operations are read, so no later drawing can reach a local
    // that is about to go away.
    NSGraphicsContext context;
    NSGraphicsContext::push(&context);
    view.drawRect(view.bounds());
    NSGraphicsContext::pop();
    auto moved = [&](NSRect r) { return NSRect{{r.origin.x + content.x, r.origin.y + content.y}, r.size}; };
    for (const auto& op : context.operations()) {
      switch (op.kind) {
        case NSGraphicsContext::Operation::Kind::Fill:
          // A fill with vertices is a free path, and polygon() moves it point by point. Without
          // vertices the operation's rectangle describes the shape: plain, rounded or oval.
          if (!op.vertices.empty())
            polygon(op.vertices, content, op.color, op.alpha);
          else
            fill(moved(op.rect), op.color, op.xRadius, op.yRadius, op.alpha, op.oval);
          break;
        case NSGraphicsContext::Operation::Kind::Stroke:
          stroke(moved(op.rect), op.color, op.lineWidth, op.xRadius, op.yRadius);
          break;
        case NSGraphicsContext::Operation::Kind::Text:
          text(moved(op.rect), op.text, op.font, op.color, 0);
          break;
        case NSGraphicsContext::Operation::Kind::Image:
          namedImage(op.text, moved(op.rect), op.fraction);
          break;
        case NSGraphicsContext::Operation::Kind::Gradient:
          gradient(moved(op.rect), op);
          break;
        // Clips and saved states are left out: a picture, not a renderer.
        case NSGraphicsContext::Operation::Kind::Save:
        case NSGraphicsContext::Operation::Kind::Restore:
        case NSGraphicsContext::Operation::Kind::Clip:
          break;
      }
    }
  }

  // What the platform's controls draw of what they keep.
  void ownContent(const NSView& view, NSRect frame) {
    // The view's dynamic type decides what is drawn. A field or an image view is finished at once,
    // a button goes on below, and any other view adds nothing here.
    if (auto field = dynamic_cast<const NSTextField*>(&view)) {
      text(frame, field->stringValue(), field->font(), field->textColor(), field->alignment());
      return;
    }
    if (auto imageView = dynamic_cast<const NSImageView*>(&view)) {
      if (imageView->image()) image(*imageView->image(), fitted(*imageView->image(), frame), 1);
      return;
    }
    auto button = dynamic_cast<const NSButton*>(&view);
    if (!button) return;
    // Null for a plain NSButton, which then gets its image and title but no background or border.
    auto kit = dynamic_cast<const VLButton*>(button);
    if (kit && kit->backgroundColor()) fill(frame, *kit->backgroundColor(), kit->radius());
    if (kit && kit->borderWidth() > 0 && kit->shownBorderColor())
      stroke(frame, *kit->shownBorderColor(), kit->borderWidth(), kit->radius());
    if (button->image()) image(*button->image(), fitted(*button->image(), frame), 1);
    // Image position 1 leaves the title out on a kit button; a plain button draws its title
    // whatever its position.
    if (!kit || kit->imagePosition() != 1) {
      // text() writes from the top of its rectangle, so the vertical centring is done here: a
      // title 16 high in a button 30 high starts 7 below the top. The horizontal centring comes
      // from alignment 1.
      NSSize size = NSAttributedString(button->title(), button->font()).size();
      NSRect centred{{frame.origin.x, frame.origin.y + (frame.size.height - size.height) / 2},
                     {frame.size.width, size.height}};
      text(centred, button->title(), button->font(), NSColor(), 1);
    }
  }

  // The image at its size, centred, scaled down to fit.
  static NSRect fitted(const NSImage& image, NSRect frame) {
    NSSize size = image.size();
    // An image with no size would divide by zero below, so it takes the whole frame.
    if (size.width <= 0 || size.height <= 0) return frame;
    // The 1.0 keeps small images from growing. A 40 by 20 image in a 20 by 20 frame scales by
    // min(1, 0.5, 1) = 0.5 to 20 by 10, and sits 5 below the top.
    double scale = std::min({1.0, frame.size.width / size.width, frame.size.height / size.height});
    NSSize shown{size.width * scale, size.height * scale};
    return {{frame.origin.x + (frame.size.width - shown.width) / 2,
             frame.origin.y + (frame.size.height - shown.height) / 2},
            shown};
  }

  // The result starts with a space, so it can follow another attribute directly. A pattern colour
  // has no paint and becomes "none".
  std::string paint(const char* attribute, const NSColor& color, double alpha = 1) {
    auto paint = snapshot_.paintOf(color);
    if (!paint) return std::string(" ") + attribute + "=\"none\"";
    std::string text = std::string(" ") + attribute + "=\"" + rgbText(paint->rgb) + "\"";
    // The colour's own alpha and the caller's multiply: 0.5 and 0.5 give 0.25.
    double opacity = paint->alpha * alpha;
    if (opacity < 1) text += std::string(" ") + attribute + "-opacity=\"" + number(opacity) + "\"";
    return text;
  }

  void fill(NSRect r, const NSColor& color, double xRadius = 0, double yRadius = -1, double alpha = 1,
            bool oval = false) {
    // A negative yRadius means that one radius serves both axes; 0 is a real value and stays.
    if (yRadius < 0) yRadius = xRadius;
    // An oval is inscribed in the rectangle, and the corner radii play no part.
    if (oval) {
      out_ << "<ellipse cx=\"" << number(r.origin.x + r.size.width / 2) << "\" cy=\""
           << number(r.origin.y + r.size.height / 2) << "\" rx=\"" << number(r.size.width / 2) << "\" ry=\""
           << number(r.size.height / 2) << "\"" << paint("fill", color, alpha) << "/>\n";
      return;
    }
    out_ << "<rect " << rectAttributes(r);
    if (xRadius > 0 || yRadius > 0) out_ << " rx=\"" << number(xRadius) << "\" ry=\"" << number(yRadius) << "\"";
    out_ << paint("fill", color, alpha) << "/>\n";
  }

  // Inside the rectangle, as a layer's border is.
  void stroke(NSRect r, const NSColor& color, double width, double xRadius = 0, double yRadius = -1) {
    if (yRadius < 0) yRadius = xRadius;
    // SVG centres a stroke on its outline, so the rectangle moves in by half the width on each
    // side. A 2 wide border on a rectangle 100 wide from x 0 is drawn as 98 wide from x 1 and
    // covers 0 to 2 and 98 to 100.
    NSRect inside{{r.origin.x + width / 2, r.origin.y + width / 2}, {r.size.width - width, r.size.height - width}};
    out_ << "<rect " << rectAttributes(inside);
    if (xRadius > 0 || yRadius > 0) out_ << " rx=\"" << number(xRadius) << "\" ry=\"" << number(yRadius) << "\"";
    out_ << " fill=\"none\"" << paint("stroke", color) << " stroke-width=\"" << number(width) << "\"/>\n";
  }

  // The vertices are in the view's bounds coordinates and get the same offset as recorded
  // rectangles. SVG closes a polygon itself, so the first point need not be repeated.
  void polygon(const std::vector<NSPoint>& vertices, NSPoint content, const NSColor& color, double alpha) {
    out_ << "<polygon points=\"";
    for (std::size_t i = 0; i < vertices.size(); ++i)
      out_ << (i ? " " : "") << number(vertices[i].x + content.x) << "," << number(vertices[i].y + content.y);
    out_ << "\"" << paint("fill", color, alpha) << "/>\n";
  }

  void gradient(NSRect r, const NSGraphicsContext::Operation& op) {
    std::string id = "gradient" + std::to_string(++gradients_);
    // The platform's angle turns counter-clockwise with y up; here y runs down.
    out_ << "<linearGradient id=\"" << id << "\" gradientTransform=\"rotate(" << number(-op.angle) << " 0.5 0.5)\">";
    for (std::size_t i = 0; i < op.colors.size(); ++i) {
      // Colours without a stored location are spread evenly: three get 0, 0.5 and 1. A lone colour
      // gets 0, which avoids dividing by zero.
      double offset = i < op.locations.size() ? op.locations[i]
                                              : (op.colors.size() > 1 ? double(i) / double(op.colors.size() - 1) : 0);
      out_ << "<stop offset=\"" << number(offset) << "\"" << paint("stop-color", op.colors[i]) << "/>";
    }
    out_ << "</linearGradient>\n<rect " << rectAttributes(r) << " fill=\"url(#" << id << ")\"";
    if (op.alpha < 1) out_ << " opacity=\"" << number(op.alpha) << "\"";
    out_ << "/>\n";
  }

  // A line of text a <text> element each, from the frame's top; alignment 1 centres.
  void text(NSRect r, const std::string& string, const NSFont& font, const NSColor& color, int alignment) {
    if (string.empty()) return;
    // The bold flag wins over the numeric weight; a font without it needs at least semibold to
    // show as 600.
    std::string weight = font.bold ? "bold" : font.weight >= NSFontWeightSemibold ? "600" : "normal";
    double x = alignment == 1 ? r.origin.x + r.size.width / 2 : r.origin.x;
    std::size_t line = 0;
    // Less-or-equal keeps the empty line after a final newline: for "a\n" the second pass starts
    // at 2, the string's size, and writes an empty line, then at becomes 3 and the loop ends.
    for (std::size_t at = 0; at <= string.size(); ++line) {
      auto end = string.find('\n', at);
      if (end == std::string::npos) end = string.size();
      // SVG places text by its baseline, so the first line sits one point size below the top. With
      // top 10, size 13 and line height 16, the lines land at 23 and 39.
      out_ << "<text x=\"" << number(x) << "\" y=\"" << number(r.origin.y + font.pointSize + line * font.lineHeight())
           << "\" font-family=\"" << kFontFamily << "\" font-size=\"" << number(font.pointSize) << "\" font-weight=\""
           << weight << "\"" << (alignment == 1 ? " text-anchor=\"middle\"" : "") << paint("fill", color) << ">"
           << xmlEscaped(string.substr(at, end - at)) << "</text>\n";
      at = end + 1;
    }
  }

  void image(const NSImage& image, NSRect r, double fraction) {
    // A light and dark pair is drawn through one of its members: the dark one if the picture is
    // dark and it exists, else the light one, else whichever is left. A pair with neither draws
    // nothing.
    if (auto pair = dynamic_cast<const StarlingImage*>(&image)) {
      auto shown = dark_ && pair->darkImage() ? pair->darkImage()
                   : pair->lightImage()       ? pair->lightImage()
                                              : pair->darkImage();
      if (shown) this->image(*shown, r, fraction);
      return;
    }
    namedImage(image.name(), r, fraction);
  }

  // The resource's SVG inlined, its own size stretched over the rectangle;
  // nothing for a name with no such file.
  void namedImage(const std::string& name, NSRect r, double fraction) {
    if (!isImageName(name)) return;
    std::error_code error;
    const auto path = images_ / (name + ".svg");
    // The overloads with an error code report a failure instead of throwing. The size is tested
    // before any reading, so an oversized file is never loaded, and the error is tested last to
    // catch a failed size query.
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kMaxImageFileBytes || error)
      return;
    // Whatever the folder holds, the file read is in it.
    if (std::filesystem::weakly_canonical(path, error).parent_path() !=
        std::filesystem::weakly_canonical(images_, error))
      return;
    // Reached only when the file, with symbolic links resolved, sits directly in the images
    // folder; a link that leads elsewhere has already returned.
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    std::string svg = read.str();
    // Starting at the root tag drops any XML declaration, which may not appear inside another
    // document. Searching from npos finds nothing, so both positions can be checked together
    // below.
    auto start = svg.find("<svg");
    auto tagEnd = svg.find('>', start);
    if (start == std::string::npos || tagEnd == std::string::npos) return;
    const std::string tag = svg.substr(start, tagEnd - start);
    double width = sizeAttribute(tag, "width"), height = sizeAttribute(tag, "height");
    // If either size is missing, both come from the rectangle, and the image is then drawn
    // unscaled.
    if (width <= 0 || height <= 0) width = r.size.width, height = r.size.height;
    // The outer element does the stretching: a 24 by 24 file over a 48 by 48 rectangle gets the
    // view box 0 0 24 24 and doubles.
    out_ << "<svg " << rectAttributes(r) << " viewBox=\"0 0 " << number(width) << " " << number(height)
         << "\" preserveAspectRatio=\"none\" data-image=\"" << xmlEscaped(name) << "\"";
    if (fraction < 1) out_ << " opacity=\"" << number(fraction) << "\"";
    out_ << ">" << svg.substr(start) << "</svg>\n";
  }

  const WindowSnapshot& snapshot_;
  bool dark_;
  const std::filesystem::path& images_;
  std::ostringstream out_;
  int clips_ = 0;
  int gradients_ = 0;
};

}  // namespace

WindowSnapshot::WindowSnapshot(bool dark, std::filesystem::path imagesFolder)
    : dark_(dark), imagesFolder_(std::move(imagesFolder)) {}

std::string WindowSnapshot::svgOf(const NSWindow& window) const {
  // Must come before the drawing, since Writer reads frames as they stand. The report is dropped,
  // so a view the evaluator could not place is drawn at whatever frame it has.
  layOutWindow(window);
  return Writer(*this, dark_, imagesFolder_).window(window);
}

std::optional<WindowSnapshot::Paint> WindowSnapshot::paintOf(const NSColor& color) const {
  if (!color.patternImageName().empty()) return std::nullopt;
  NSColor shown = color;
  // Overrides are settled before tokens, because the colour chosen for the theme may itself be a
  // token that the next step has to resolve. Without a current theme the classic one is used.
  if (color.hasThemeOverrides()) {
    auto theme = VQApplication::vlTheme();
    shown = color.forTheme(theme ? theme->name() : VLThemeNameClassic);
  }
  if (!shown.token().empty()) {
    // The kit is asked first. If it answers with components, the token is gone and the last line
    // reads them; if a token remains, the table above gives the value. An unlisted token comes out
    // opaque magenta, so the gap is visible in the picture.
    shown = StarlingColor::colorWithTokenName(shown.token(), dark_);
    if (!shown.token().empty()) {
      auto it = tokenPaints().find(shown.token());
      if (it == tokenPaints().end()) return Paint{kUnknownTokenRGB, 1};
      return Paint{dark_ ? it->second.dark : it->second.light, it->second.alpha};
    }
  }
  // Dark has an alpha of its own, so value and alpha must be picked for the same appearance.
  return Paint{shown.resolved(dark_), dark_ ? shown.darkAlpha() : shown.alpha()};
}

bool WindowSnapshot::isDark(const NSWindow& window) {
  // The window's own setting wins over the application's, so a light window in a dark application
  // is drawn light.
  auto appearance = window.appearance() ? window.appearance() : NSApplication::shared().appearance();
  // Only this exact name counts as dark; any other appearance that is set gives light.
  if (appearance) return appearance->name() == NSAppearanceNameDarkAqua;
  return VQApplication::isDarkMode();
}

std::string svgOf(const NSWindow& window) {
  return WindowSnapshot(WindowSnapshot::isDark(window), starling_controls::resourceDirectory() / "images")
      .svgOf(window);
}

Result<std::string> svgOfWindowNamed(const std::string& title) {
  if (title.empty()) {
    // A key window may exist without being visible, and it is then refused like a missing one.
    auto key = NSApplication::shared().keyWindow();
    if (!key || !key->isVisible()) return Result<std::string>::refused("no key window on screen");
    return svgOf(*key);
  }
  std::string shown;
  // The first visible window with exactly this title wins, in the application's order. Hidden
  // windows are skipped before the comparison, so a matching title alone is not enough.
  for (const auto& window : NSApplication::shared().windows()) {
    if (!window->isVisible()) continue;
    if (window->title() == title) return svgOf(*window);
    // Gathers the titles passed on the way for the refusal message, as in "A", "B"; untitled
    // windows are left out.
    if (!window->title().empty()) shown += (shown.empty() ? "" : ", ") + ("\"" + window->title() + "\"");
  }
  return Result<std::string>::refused("no window \"" + title + "\" on screen" +
                                      (shown.empty() ? std::string() : " (shown: " + shown + ")"));
}

}  // namespace velt_testing
