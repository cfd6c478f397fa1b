#include "VeltHostScript.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <streambuf>
#include <utility>

#include "Dispatch/Dispatch.h"
#include "Foundation/NSRunLoop.h"
#include "Merlin/VLLogSink.h"
#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "ps/Controls.h"

namespace {
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Pointers as "0x?", and the run's own folder ("velt-host-" and mkdtemp's
// six characters) as "velt-host-XXXXXX": what differs from run to run.
std::string masked(const std::string& text) {
  static const std::string kRunFolder = "velt-host-";
  constexpr std::size_t kRunFolderSuffix = 6;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kRunFolder.size(), kRunFolder) == 0 &&
        i + kRunFolder.size() + kRunFolderSuffix <= text.size()) {
      out += kRunFolder + "XXXXXX";
      i += kRunFolder.size() + kRunFolderSuffix;
      continue;
    }
    if (text.compare(i, 2, "0x") == 0 && i + 2 < text.size() &&
        std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
      out += "0x?";
      for (i += 2; i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i])); ++i) {
      }
      continue;
    }
    out += text[i++];
  }
  return out;
}

// Edits between two names, a swap of neighbours counting one ("shwo").
std::size_t distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}
}  // namespace

// Passes what is printed on to the stream's own buffer a line at a time,
// masking pointers when asked, and keeps a running command's latest line:
// when the command fails, that line is its reason.
class VeltHostOutputBuffer : public std::streambuf {
 public:
  VeltHostOutputBuffer(std::streambuf* inner, bool mask) : inner_(inner), mask_(mask) {}

  void beginCommand() { last_.clear(); }
  // The command's last line, without its indent and end.
  std::string lastLine() {
    if (!pending_.empty()) line(std::exchange(pending_, std::string()) + "\n");
    auto start = last_.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : last_.substr(start, last_.size() - start - 1);
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    pending_.append(text, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
      std::string whole = pending_.substr(0, end + 1);
      pending_.erase(0, end + 1);
      line(whole);
    }
    return n;
  }
  int sync() override {
    // A prompt's partial line is seen at once.
    if (!pending_.empty()) put(std::exchange(pending_, std::string()));
    return inner_->pubsync();
  }

 private:
  void put(const std::string& text) {
    auto shown = mask_ ? masked(text) : text;
    inner_->sputn(shown.data(), static_cast<std::streamsize>(shown.size()));
  }
  void line(const std::string& text) {
    put(text);
    last_ = text;
  }

  std::streambuf* inner_;
  bool mask_;
  std::string pending_;
  std::string last_;
};

VeltHostScript::VeltHostScript(std::ostream& out, Options options)
    : out_(out), options_(options), buffer_(std::make_unique<VeltHostOutputBuffer>(out.rdbuf(), options.maskPointers)) {
  original_ = out_.rdbuf(buffer_.get());
  // Commands come from many files: a second one of a name would be dead
  // without a word.
  std::set<std::string> names;
  for (const auto& [name, entry] : VeltHostRegisteredCommands())
    if (!names.insert(name).second) {
      std::cerr << "velt-host: command " << name << " is defined twice\n";
      std::abort();
    }
}

VeltHostScript::~VeltHostScript() {
  out_.flush();
  out_.rdbuf(original_);
}

void VeltHostScript::settle() {
  // Bounded, as a task may post itself again.
  constexpr int kRounds = 100;
  auto& loop = NSRunLoop::mainRunLoop();
  for (int round = 0; round < kRounds; ++round) {
    ps_controls::drainServiceThread();
    DispatchWaitForPoolIdle();
    if (loop.runUntilIdle() == 0) return;
  }
}

void VeltHostScript::fail(const std::string& reason) {
  failedLines_.push_back(lineNumber_);
  // Standard output first, so the error lands after what led to it where
  // the two streams meet.
  out_.flush();
  std::string text = reason.rfind("error: ", 0) == 0 ? reason.substr(7) : reason;
  std::cerr << "error: line " << lineNumber_ << ": " << (options_.maskPointers ? masked(text) : text) << std::endl;
}

bool VeltHostScript::runLine(const std::string& line) {
  ++lineNumber_;
  auto words = split(line);
  if (words.empty() || words[0][0] == '#') return true;
  // What reached the main queue since the last command runs first, so a
  // command prints what a user would see by now.
  NSRunLoop::mainRunLoop().runUntilIdle();
  out_ << "> " << line << "\n";
  const auto& commands = VeltHostRegisteredCommands();
  auto found = std::find_if(commands.begin(), commands.end(), [&](const auto& c) { return c.first == words[0]; });
  if (found == commands.end()) {
    auto near = nearestCommand(words[0]);
    fail("unknown command: " + words[0] + (near ? " (did you mean " + *near + "?)" : " (see help)"));
    return false;
  }
  const auto& entry = found->second;
  std::vector<std::string> args(words.begin() + 1, words.end());
  VeltHostTakeRefusal();
  buffer_->beginCommand();
  bool ok = entry.run(args);
  // What it started on other threads logs under it, not under a later one.
  settle();
  std::string reason;
  if (!ok) {
    // The reason stays where the command would print it, and the error
    // says where it happened.
    reason = VeltHostTakeRefusal();
    if (!reason.empty()) out_ << "  " << reason << "\n";
    if (reason.empty()) reason = buffer_->lastLine();
    if (reason.empty()) {
      reason = "usage: " + entry.usage;
      out_ << reason << "\n";
    }
  }
  for (const auto& logLine : VLLogSink::shared().takeCapturedLines()) {
    if (options_.logToStderr)
      std::cerr << "  log: " << (options_.maskPointers ? masked(logLine) : logLine) << "\n";
    else
      out_ << "  log: " << logLine << "\n";
  }
  if (!ok) fail(reason);
  // Kept by a pipe even when the run is killed later.
  out_.flush();
  return ok;
}

bool VeltHostScript::run(std::istream& in) {
  bool ok = true;
  for (std::string line; std::getline(in, line);) ok = runLine(line) && ok;
  return ok;
}

bool VeltHostScript::reportFailures() {
  out_.flush();
  if (failedLines_.empty()) return true;
  std::cerr << failedLines_.size()
            << (failedLines_.size() == 1 ? " command failed: line " : " commands failed: lines ");
  for (std::size_t i = 0; i < failedLines_.size(); ++i) std::cerr << (i ? ", " : "") << failedLines_[i];
  std::cerr << std::endl;
  return false;
}

std::optional<std::string> VeltHostScript::nearestCommand(const std::string& name) {
  // One edit for a short name, two for a longer one: more would suggest
  // commands the user never meant.
  const std::size_t allowed = name.size() <= 4 ? 1 : 2;
  std::optional<std::string> best;
  std::size_t bestDistance = allowed + 1;
  for (const auto& [command, entry] : VeltHostRegisteredCommands())
    if (auto d = distance(name, command); d < bestDistance) {
      best = command;
      bestDistance = d;
    }
  return best;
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
