#include "Starling/NSString+VLHTMLSnippet.h"

#include "Foundation/NSString.h"

namespace {
constexpr const char* kTagOpen = "<vlview key=";
constexpr const char* kObjectReplacement = "\xEF\xBF\xBC";
}  // namespace

bool vl_isEmptyOrSpacesOnly(const std::string& text) { return NSStringByTrimmingWhitespaceAndNewlines(text).empty(); }

NSMutableAttributedString vl_trans2HtmlSnippetFontLabel(const std::string& text, double fontSize,
                                                        const NSColor& color) {
  NSStringAttributes attributes;
  attributes.font = NSFont::systemFontOfSize(fontSize);
  attributes.color = color;
  return NSMutableAttributedString(text, attributes);
}

NSMutableAttributedString vl_parseHTMLSnippetWithAttachments(
    const NSMutableAttributedString& snippet, const std::map<std::string, std::shared_ptr<NSView>>& attachments) {
  NSMutableAttributedString out;
  for (const auto& run : snippet.runs()) {
    std::string pending;
    std::size_t at = 0;
    while (at < run.text.size()) {
      auto open = run.text.find(kTagOpen, at);
      auto close = open == std::string::npos ? std::string::npos : run.text.find('>', open);
      if (close == std::string::npos) {
        pending += run.text.substr(at);
        break;
      }
      auto key = run.text.substr(open + std::char_traits<char>::length(kTagOpen),
                                 close - open - std::char_traits<char>::length(kTagOpen));
      auto view = attachments.find(key);
      pending += run.text.substr(at, open - at);
      if (view == attachments.end() || !view->second) {
        pending += run.text.substr(open, close + 1 - open);
      } else {
        if (!pending.empty()) out.appendString(std::move(pending), run.attributes);
        pending.clear();
        auto attributes = run.attributes;
        attributes.attachment = view->second;
        out.appendString(kObjectReplacement, attributes);
      }
      at = close + 1;
    }
    if (!pending.empty()) out.appendString(std::move(pending), run.attributes);
  }
  return out;
}
