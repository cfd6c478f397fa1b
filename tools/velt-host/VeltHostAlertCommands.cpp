// velt-host commands for the alert on screen, whichever page or window shows
// it: each has its part (VeltHostAlertCommands.h); the main application
// window's alert view is this file's own.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "App/SimulatedHost.h"
#include "AppKit/NSButton.h"
#include "AppKit/NSTextField.h"
#include "Starling/VLPlainWindow.h"
#include "VeltHostAlertCommands.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"

namespace {

// Finds the alert now on screen for three commands that print it, press one of its buttons or
// press Escape on it. Each command walks the registered parts in rank order; a part answers
// nullopt to pass the question on, and a held true or false ends the walk and becomes the
// command's result. The main window's view joins that list at rank 800, read afresh from the
// responsible window on each call. When no part answers, the command prints its own line.
std::ostream& out() { return VeltHostProcess::out(); }

using Parts = VeltHostParts<VeltHostAlertPart>;

// Walks the view tree depth first, a view before its subviews, so both lists come out in subview
// order. The caller's vectors are appended to, not cleared.
void collectButtons(const std::shared_ptr<NSView>& view, std::vector<std::shared_ptr<NSButton>>& buttons,
                    std::vector<std::string>& texts) {
  // Ends the walk at a null view, so neither a missing root nor a null subview needs a check by
  // the caller.
  if (!view) return;
  if (auto b = std::dynamic_pointer_cast<NSButton>(view)) buttons.push_back(b);
  if (auto t = std::dynamic_pointer_cast<NSTextField>(view)) texts.push_back(t->stringValue());
  for (auto& sub : view->subviews()) collectButtons(sub, buttons, texts);
}

// The main application window's alert view.
std::optional<bool> printMainWindowAlert() {
  // A window without an alert view gives nullopt, not false: false would stop the walk and keep
  // later parts from being asked.
  auto view = app_controls::responsibleWindow()->alertView();
  if (!view) return std::nullopt;
  std::vector<std::shared_ptr<NSButton>> buttons;
  std::vector<std::string> texts;
  collectButtons(view, buttons, texts);
  for (auto& t : texts) out() << "  " << t << "\n";
  for (auto& b : buttons) out() << "  [" << b->title() << "]\n";
  return true;
}

// Presses the first button in tree order whose title matches exactly, so of two with the same
// title only the earlier is pressed. An alert without that button gives false, which ends the
// command, since an alert was found.
std::optional<bool> answerMainWindowAlert(const std::string& title) {
  auto view = app_controls::responsibleWindow()->alertView();
  if (!view) return std::nullopt;
  std::vector<std::shared_ptr<NSButton>> buttons;
  std::vector<std::string> texts;
  collectButtons(view, buttons, texts);
  for (auto& b : buttons)
    if (b->title() == title) {
      b->performClick();
      return true;
    }
  out() << "  no button " << title << "\n";
  return false;
}

// The empty third member means this part takes no Escape. The commands test each function before
// the call because calling an empty std::function throws.
const bool kAlertPart = Parts::add(800, {printMainWindowAlert, answerMainWindowAlert, {}});

const bool kRegistered =
    VeltHostRegisterCommands(450, {{"alert-escape",
                                    {"alert-escape", "presses Escape on the alert on screen",
                                     [](auto& a) {
                                       // Extra words make the command fail before any part is
                                       // asked.
                                       if (!a.empty()) return false;
                                       for (const auto& [rank, part] : Parts::byRank())
                                         if (part.escape)
                                           if (auto done = part.escape()) return *done;
                                       out() << "  no alert is shown\n";
                                       return false;
                                     }}}}) &&
    VeltHostRegisterCommands(
        1910, {{"alert",
                {"alert", "prints the alert on screen: the Audio page's, else the main application window's",
                 [](auto&) {
                   for (const auto& [rank, part] : Parts::byRank())
                     if (part.print)
                       if (auto printed = part.print()) return *printed;
                   out() << "  no alert\n";
                   return true;
                 }}},
               {"alert-click", {"alert-click <title>", "presses the alert's button of that title", [](auto& a) {
                                  if (a.size() != 1) return false;
                                  for (const auto& [rank, part] : Parts::byRank())
                                    if (part.answer)
                                      if (auto answered = part.answer(a[0])) return *answered;
                                  out() << "  no alert is shown\n";
                                  return false;
                                }}}});

}  // namespace
