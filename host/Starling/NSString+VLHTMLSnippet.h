#pragma once

#include <map>
#include <memory>
#include <string>

#include "AppKit/NSColor.h"
#include "AppKit/NSMutableAttributedString.h"
#include "AppKit/NSView.h"

// The kit's categories on NSString and NSAttributedString for short texts
// with inline views.

// isEmptyOrSpacesOnly: nothing but white space.
bool vl_isEmptyOrSpacesOnly(const std::string& text);

// trans2HtmlSnippetFontLabel:textColor:: the text as one run of the system
// font of that size and colour; its "<vlview key=...>" tags stay in the text.
NSMutableAttributedString vl_trans2HtmlSnippetFontLabel(const std::string& text, double fontSize, const NSColor& color);

// parseHTMLSnippetWithAttachments:: every "<vlview key=K>" whose key has a
// view becomes a run holding that view (its text the object replacement
// character) with the attributes of the run it stood in; the rest of each run
// keeps its text and attributes. A tag without a view stays as text.
NSMutableAttributedString vl_parseHTMLSnippetWithAttachments(
    const NSMutableAttributedString& snippet, const std::map<std::string, std::shared_ptr<NSView>>& attachments);
