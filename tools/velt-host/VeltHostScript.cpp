#include "VeltHostScript.h"

#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>

#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"

namespace {
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Passes everything on to the stream's own buffer and counts it.
class CountingBuffer : public std::streambuf {
 public:
  explicit CountingBuffer(std::streambuf* inner) : inner_(inner) {}
  std::size_t count() const { return count_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    ++count_;
    return inner_->sputc(traits_type::to_char_type(c));
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    count_ += static_cast<std::size_t>(n);
    return inner_->sputn(text, n);
  }
  int sync() override { return inner_->pubsync(); }

 private:
  std::streambuf* inner_;
  std::size_t count_ = 0;
};
}  // namespace

VeltHostScript::VeltHostScript(std::ostream& out)
    : out_(out), counter_(std::make_unique<CountingBuffer>(out.rdbuf())) {
  original_ = out_.rdbuf(counter_.get());
  // Commands come from many files: a second one of a name would be dead
  // without a word.
  std::set<std::string> names;
  for (const auto& [name, entry] : VeltHostRegisteredCommands())
    if (!names.insert(name).second) {
      std::cerr << "velt-host: command " << name << " is defined twice\n";
      std::abort();
    }
}

VeltHostScript::~VeltHostScript() { out_.rdbuf(original_); }

bool VeltHostScript::runLine(const std::string& line) {
  auto words = split(line);
  if (words.empty() || words[0][0] == '#') return true;
  for (const auto& [name, entry] : VeltHostRegisteredCommands()) {
    if (name != words[0]) continue;
    // What reached the main queue since the last command runs first, so a
    // command prints what a user would see by now.
    NSRunLoop::mainRunLoop().runUntilIdle();
    out_ << "> " << line << "\n";
    std::vector<std::string> args(words.begin() + 1, words.end());
    auto& counter = static_cast<CountingBuffer&>(*counter_);
    const auto printedBefore = counter.count();
    bool ok = entry.run(args);
    const bool saidWhy = counter.count() > printedBefore;
    NSRunLoop::mainRunLoop().runUntilIdle();
    for (const auto& logLine : VLLogSink::shared().takeCapturedLines()) out_ << "  log: " << logLine << "\n";
    if (!ok && !saidWhy) out_ << "usage: " << entry.usage << "\n";
    return ok;
  }
  out_ << "unknown command: " << words[0] << " (see --help)\n";
  return false;
}

bool VeltHostScript::run(std::istream& in) {
  bool ok = true;
  for (std::string line; std::getline(in, line);) ok = runLine(line) && ok;
  return ok;
}

std::string VeltHostScript::help() {
  std::ostringstream out;
  out << "Commands, one per line (# starts a comment):\n";
  for (const auto& [name, entry] : VeltHostRegisteredCommands()) {
    out << "  " << entry.usage;
    out << std::string(entry.usage.size() < 28 ? 28 - entry.usage.size() : 2, ' ');
    out << entry.summary << "\n";
  }
  return out.str();
}

const char* VeltHostScript::tour() {
  // A meeting process on its own (--process meeting --alone) tours its camera preview.
  if (VeltHostProcess::kind() == VeltHostProcess::Kind::Meeting)
    return R"(# A meeting process loads the module; the meeting runs with the user's camera on.
init
startup
echo -- the meeting opens the Background & Effects window: its preview starts
effects-window show
preview
echo -- the camera shows the user in front of a green screen
camera-frame built-in-camera camera-frame.png
echo -- the user turns the picture a quarter, twice
preview-click rotate
preview-click rotate
echo -- the user picks the key colour from the green behind them
preview-click color
preview-mouse 20 20
echo -- the window's tabs; the user chooses Backgrounds and the list scrolls to them
effects-tabs
effects-tab 1
echo -- the user scrolls back to the top; the strip follows once the list rests
effects-scroll 0
advance 0.1
effects-tabs
)";
  return R"(# The host loads the module (its load-time registrations have run), then starts it.
echo -- a German-language host starts the module
language 7
init
startup
window
menu
echo -- the side bar, in priority order
tabs
echo -- signed in with web access, My Account shows
signin Ada Lovelace
account yes no yes
tabs
echo -- the user opens Settings from the menu: it opens on General
menu-click 1
tree
echo -- the arrow keys move the hover mark, return selects: Audio
key down
key down
key return
tree
echo -- the user searches the settings and picks a result
search mute
pick 2
echo -- Escape closes the window
key escape
window
echo -- the host asks for the backgrounds page (type 7): Video & Effects shows the effects page
show-type 7
tree
video-page
echo -- a camera preview stop reaches the embedded effects page
video-event stopPreview
video-page
echo -- then Statistics with an anchor (type 6)
show-type 6 {"kVLSettingAnchorKey": "bandwidth"}
close
echo -- the SDK host hides Video & Effects (key 21)
sdk-memory 21 yes
tabs
echo -- a colour-theme policy change reaches the module's policy observer
policy 634 2
echo -- encryption starts; this computer becomes the account's first device
kb-bundle in-app
kb-account first-device.json
e2ee-voicemail on
e2ee-window
e2ee-click save
echo -- a new device joins; the user removes it and confirms
kb-account reviews.json
kb-notify changed
e2ee-window
e2ee-tick 2
e2ee-click save
alert-click Confirm
e2ee-windows
echo -- the host runs the audio test wizard: the second speaker confirmed, the microphone heard
wizard start-audio
wizard no
wizard yes
wizard voice 1
wizard voice 0
wizard yes
)";
}
