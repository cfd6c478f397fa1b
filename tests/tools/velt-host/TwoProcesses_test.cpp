/*
 * Runs real velt-host programs as child processes and checks what they print while they talk over
 * a bus socket. HostProcess starts one and collects its output, and runToEnd polls several at once
 * until they end or time runs out. The fixture gives each test a scratch folder for the socket,
 * scripts and user defaults. A test writes its scripts first, starts the hosts, drains them with
 * runToEnd and only then looks at output and exit status, because a process is reaped only when
 * its output has been read to the end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Foundation/NSBundle.h"
#include "support/ComponentServer.h"
#include "support/ZipWriter.h"
#include "tools/velt-host/VeltHostScripts.h"

// Handed to posix_spawn, so a child sees the XDG_CONFIG_HOME that SetUp puts in this process's
// environment.
extern char** environ;

namespace {

// The tests expect velt-host to lie in the same folder as the test executable.
std::filesystem::path executableDirectory() { return NSBundle::executablePath().parent_path(); }

// A velt-host process with its standard output and error on one pipe.
class HostProcess {
 public:
  // With `typed`, its standard input is a pipe the test writes to (type()).
  explicit HostProcess(const std::vector<std::string>& args, bool typed = false) {
    // A failure to make a pipe returns early with pid_ still -1, which started() reports; the
    // constructor itself raises nothing.
    int fds[2];
    // Close-on-exec keeps these descriptors out of hosts spawned later. A second host that
    // inherited the writing end of the first one's input would hold it open, and endInput() would
    // no longer bring the end of input. The duplicates made below for the standard streams do not
    // carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    int input[2] = {-1, -1};
    if (typed && ::pipe2(input, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    // An untyped host reads from /dev/null, so it meets the end of input at once instead of
    // sharing the test runner's terminal.
    if (typed)
      posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    else
      posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // posix_spawn takes pointers to writable characters, so the arguments are copied; `argv` must
    // outlive the call because `raw` only points into it.
    std::vector<std::string> argv = args;
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    // posix_spawn does not search PATH, so the first argument has to be the program's path. It
    // returns an error number on failure and may leave pid_ unspecified, hence the reset to -1.
    if (::posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), environ) != 0) pid_ = -1;
    // This process must give up its copy of the writing end next. While it stayed open, read()
    // would never report the end of the output, and runToEnd would wait until its deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    fd_ = fds[0];
    if (typed) {
      ::close(input[0]);
      input_ = input[1];
    }
  }
  // A process not yet reaped is killed and waited for, so a test that leaves early through a
  // failed ASSERT leaves no host running.
  ~HostProcess() {
    endInput();
    if (fd_ >= 0) ::close(fd_);
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  // Ask this right after construction: once the output has ended fd_ is -1, and a process that ran
  // well no longer counts as started.
  bool started() const { return pid_ > 0 && fd_ >= 0; }
  int fd() const { return fd_; }
  // Tells whether output may still come. It turns false in readSome(), at the same time as the
  // process is waited for.
  bool open() const { return fd_ >= 0; }
  // Reads what is there; at the end of the output, closes the pipe and reaps the process.
  void readSome() {
    // One call takes at most 4096 bytes and blocks when nothing is there, so runToEnd calls it
    // only after poll() reports the descriptor and comes round again for the rest.
    char buffer[4096];
    ssize_t n = ::read(fd_, buffer, sizeof(buffer));
    if (n > 0) {
      output.append(buffer, static_cast<std::size_t>(n));
      return;
    }
    // An interrupted read says nothing about the pipe, so it stays open for the next round. Any
    // other error is treated like the end of the output.
    if (n < 0 && errno == EINTR) return;
    ::close(fd_);
    fd_ = -1;
    // This wait has no time limit of its own; it counts on the process ending together with its
    // output.
    if (::waitpid(pid_, &status, 0) == pid_) reaped_ = true;
  }
  // A write that fails or is cut short closes the input, after which further calls do nothing.
  void type(const std::string& text) {
    if (input_ >= 0 && ::write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) endInput();
  }
  // Closing the pipe is how a host at its prompt learns that no more commands come. The reset to
  // -1 makes a second call, such as the destructor's, harmless.
  void endInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  // False until the process has been reaped, and also when a signal ended it, since only a normal
  // exit with code 0 counts.
  bool exitedCleanly() const { return reaped_ && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

  std::string output;
  // The raw value from waitpid, to be read with the W... macros and only once reaped_ is set.
  int status = 0;

 private:
  pid_t pid_ = -1;
  int fd_ = -1;
  int input_ = -1;
  // Keeps the destructor from signalling a pid that has been waited for, which the system may have
  // given to another process.
  bool reaped_ = false;
};

// Reads the outputs until every process has ended (or `until` holds) or the
// deadline passes.
bool runToEnd(
    std::vector<HostProcess*> processes, std::chrono::seconds limit,
    const std::function<bool()>& until = [] { return false; }) {
  // One deadline covers all the processes together, and the steady clock is not moved by changes
  // to the system time.
  auto deadline = std::chrono::steady_clock::now() + limit;
  auto anyOpen = [&] {
    for (auto* p : processes)
      if (p->open()) return true;
    return false;
  };
  while (anyOpen()) {
    // Checked before each poll, so after every round of reads. A true result does not prove that
    // `until` held: the function also returns true when every output has ended first.
    if (until()) return true;
    // Rounded down to whole milliseconds for poll(), so less than one millisecond left already
    // counts as the deadline passed.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    // Built anew each round because readSome() may have closed a descriptor; fds[i] and owners[i]
    // belong together.
    std::vector<pollfd> fds;
    std::vector<HostProcess*> owners;
    for (auto* p : processes)
      if (p->open()) {
        fds.push_back({p->fd(), POLLIN, 0});
        owners.push_back(p);
      }
    int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left.count()));
    // After an interruption the revents are still the zeros set above, so the loop below reads
    // nothing and the next round recomputes the time left.
    if (ready < 0 && errno != EINTR) return false;
    // The end of a pipe can be reported as POLLHUP without POLLIN. If only POLLIN were looked at,
    // the closed pipe would stay in the list and poll() would return at once, over and over.
    for (std::size_t i = 0; i < fds.size(); ++i)
      if (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) owners[i]->readSome();
  }
  return true;
}

class TwoProcessesTest : public ::testing::Test {
 protected:
  // The test's processes share user defaults of their own, as a user's
  // processes do, apart from other runs'.
  void SetUp() override {
    ASSERT_TRUE(dir_.made());
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) savedConfig_ = config;
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }
  void TearDown() override {
    // An unset variable is unset again rather than set to an empty string; the optional keeps the
    // two cases apart.
    if (savedConfig_)
      ::setenv("XDG_CONFIG_HOME", savedConfig_->c_str(), 1);
    else
      ::unsetenv("XDG_CONFIG_HOME");
  }
  // A main velt-host and a meeting velt-host (child 7) on one socket, each
  // running its script to the end.
  struct Pair {
    // Held by pointer so that a Pair can be moved out of runMainAndMeeting: a copied HostProcess
    // would close the same descriptors and kill the same child twice.
    std::unique_ptr<HostProcess> main, meeting;
    std::string outputs() const { return "main:\n" + main->output + "\nmeeting:\n" + meeting->output; }
  };
  // Uses EXPECT rather than ASSERT, as ASSERT needs a function returning void. After a timeout the
  // caller still gets the Pair, and its destruction ends whatever is left running.
  Pair runMainAndMeeting(const std::string& mainScript, const std::string& meetingScript) {
    const std::string host = (executableDirectory() / "velt-host").string();
    const std::string socket = (dir_ / "bus.sock").string();
    EXPECT_TRUE(std::filesystem::exists(host)) << host;
    // Both scripts must be on disk before either host starts.
    writeFile(dir_ / "main.txt", mainScript);
    writeFile(dir_ / "meeting.txt", meetingScript);
    Pair pair{std::make_unique<HostProcess>(std::vector<std::string>{host, "--process", "main", "--socket", socket,
                                                                     "--script", (dir_ / "main.txt").string()}),
              std::make_unique<HostProcess>(std::vector<std::string>{host, "--process", "meeting", "--socket", socket,
                                                                     "--child-id", "7", "--script",
                                                                     (dir_ / "meeting.txt").string()})};
    EXPECT_TRUE(pair.main->started() && pair.meeting->started());
    EXPECT_TRUE(runToEnd({pair.main.get(), pair.meeting.get()}, std::chrono::seconds(100))) << pair.outputs();
    return pair;
  }
  ScratchFolder dir_{"velt-2p"};
  std::optional<std::string> savedConfig_;
};

}  // namespace

// The main process and a meeting process, each a real velt-host, talk over
// the bus socket. Each step waits for the other side, the meeting's first call
// for the main process to have started up, so no timing is assumed.
TEST_F(TwoProcessesTest, MeetingOpensAndClosesSettingsInTheMainProcessAndHearsItsVisibility) {
  // The messages under test/ are the handshake. The meeting asks for the window only after
  // test/main-started, and closes it only after test/main-saw-window, so the main process's first
  // `window` prints the visible state before the close can arrive. The final `await-peers 0` keeps
  // the main process alive until the meeting has left.
  auto pair =
      runMainAndMeeting(afterStartUp("await-peers 1 30\n"
                                     "publish fromPT test/main-started\n"
                                     "await-window visible 30\n"
                                     "window\n"
                                     "publish fromPT test/main-saw-window\n"
                                     "await-window hidden 30\n"
                                     "window\n"
                                     "await-peers 0 30\n"),
                        afterStartUp("await-peers 1 30\n"
                                     "await-bus 30 test/main-started\n"
                                     "publish toPT setting/show-with-tab-id {\"tabID\": 4}\n"
                                     "await-bus 30 meeting/setting/pt-window-status-change {\"isVisible\": true}\n"
                                     "await-bus 30 test/main-saw-window\n"
                                     "url setting closeAudioTab\n"
                                     "await-bus 30 meeting/setting/pt-window-status-change {\"isVisible\": false}\n"));
  const HostProcess& main = *pair.main;
  const HostProcess& meeting = *pair.meeting;
  SCOPED_TRACE(pair.outputs());
  EXPECT_TRUE(main.exitedCleanly());
  EXPECT_TRUE(meeting.exitedCleanly());
  // The script writes a space after the colon and the host prints none, so what is printed is
  // compared in the compact form.
  EXPECT_NE(main.output.find("bus toPT: setting/show-with-tab-id {\"tabID\":4} (from meeting process 7)"),
            std::string::npos);
  EXPECT_NE(main.output.find("\"loadedAndVisible\":true,\"selectedTabID\":4"), std::string::npos);
  // The meeting's closeAudioTab had no window to close there: it went to the main process.
  EXPECT_NE(main.output.find("bus toPT: setting/closeAudioTab (from meeting process 7)"), std::string::npos);
  EXPECT_NE(main.output.find("\"loadedAndVisible\":false"), std::string::npos);
  EXPECT_NE(meeting.output.find("bus fromPT: meeting/setting/pt-window-status-change {\"isVisible\":true}"),
            std::string::npos);
  EXPECT_NE(meeting.output.find("bus fromPT: meeting/setting/pt-window-status-change {\"isVisible\":false}"),
            std::string::npos);
  EXPECT_EQ(meeting.output.find("setting window visible"), std::string::npos);  // no window of its own
}

// A meeting velt-host opens its own Audio page and works its controls: the
// controller's relays and requests cross the real bus to the main velt-host,
// and the channel dialog floats on the meeting's panel.
TEST_F(TwoProcessesTest, AMeetingsAudioPageRelaysItsEventsToTheMainProcess) {
  // The account settings click makes the main process open its own Settings window at tab 14,
  // which is what its `await-window visible` waits for. The two `dialog` commands stand before and
  // after the page's closing, so the same command is seen both with and without a dialog.
  auto pair =
      runMainAndMeeting(afterStartUp("await-peers 1 30\n"
                                     "publish fromPT test/main-started\n"
                                     "await-window visible 30\n"
                                     "window\n"
                                     "await-peers 0 30\n"),
                        afterStartUp("await-peers 1 30\n"
                                     "await-bus 30 test/main-started\n"
                                     "meeting-page open\n"
                                     "click audioDeviceChanged from-meeting\n"
                                     "click headsetControl from-meeting\n"
                                     "click inputChannels from-meeting\n"
                                     "dialog\n"
                                     "click accountSettings from-meeting\n"
                                     "await-bus 30 meeting/setting/pt-window-status-change {\"isVisible\": true}\n"
                                     "meeting-page close\n"
                                     "dialog\n"));
  const HostProcess& main = *pair.main;
  const HostProcess& meeting = *pair.meeting;
  SCOPED_TRACE(pair.outputs());
  EXPECT_TRUE(main.exitedCleanly());
  EXPECT_FALSE(meeting.exitedCleanly());  // the last dialog is gone with the page

  // Joined directly to a call's name, this also shows that the call was printed without arguments.
  const std::string from = " (from meeting process 7)\n";
  // The order tells the two audioDeviceChanged calls apart: the first comes from the click of that
  // name, the second follows enable-hid and so comes from headsetControl.
  expectInOrder(
      main.output,
      {"  bus toPT: setting/audioDeviceChanged" + from, "  bus toPT: setting/audio-device-changed-for-cci" + from,
       "  bus toPT: pt/vvhost/enable-hid {\"enableHID\":", "  bus toPT: setting/audioDeviceChanged" + from,
       "  bus toPT: setting/show-with-tab-id {\"tabID\":14}" + from});
  EXPECT_NE(main.output.find("\"loadedAndVisible\":true"), std::string::npos);
  expectInOrder(meeting.output,
                {"> click audioDeviceChanged from-meeting\n  to the main process:\n"
                 "    setting/audioDeviceChanged\n    setting/audio-device-changed-for-cci\n",
                 "> click headsetControl from-meeting\n  to the main process:\n"
                 "    pt/vvhost/enable-hid {\"enableHID\":false}\n    setting/audioDeviceChanged\n",
                 "> click inputChannels from-meeting\n  dialog: input channels on the floating panel\n", "> dialog\n  ",
                 "  save: ", "> meeting-page close\n", "> dialog\n  no dialog is shown\n"});
}

// The host's events and menu items, as velt-host's commands play them, reach
// the Settings window of a lone velt-host.
TEST_F(TwoProcessesTest, HostEventCommandsOpenAndCloseSettings) {
  const std::string host = (executableDirectory() / "velt-host").string();
  // Each `window` prints the state left by the command before it. Settings is reopened before
  // terminate, login and logout in turn, so that each of them has a window to close.
  writeFile(dir_ / "alone.txt", afterStartUp("url setting show-with-tab-id {\"tabID\": 4}\n"
                                             "window\n"
                                             "sleep\n"
                                             "window\n"
                                             "url setting show\n"
                                             "terminate\n"
                                             "window\n"
                                             "url setting show\n"
                                             "login\n"
                                             "window\n"
                                             "url setting show\n"
                                             "logout\n"
                                             "window\n"
                                             "menu-click 1\n"
                                             "window\n"
                                             "menu-click 29\n"
                                             "publish toPT setting/close\n"
                                             "window\n"));
  HostProcess alone({host, "--script", (dir_ / "alone.txt").string()});
  ASSERT_TRUE(alone.started());
  ASSERT_TRUE(runToEnd({&alone}, std::chrono::seconds(60))) << alone.output;
  SCOPED_TRACE(alone.output);
  EXPECT_TRUE(alone.exitedCleanly());

  // Keeps one entry for each `window` command: the lines that begin with its first key, cut down
  // to the visibility and the tab.
  std::vector<std::string> windows;
  std::istringstream lines(alone.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("{\"languageExtraWidth\"", 0) == 0)
      windows.push_back(line.substr(line.find("\"loadedAndVisible\"")));
  // A hidden window reports tab 0, whichever tab it showed before.
  const std::string hidden = "\"loadedAndVisible\":false,\"selectedTabID\":0}";
  // Seven states for seven `window` commands: open at tab 4, hidden after sleep, terminate, login
  // and logout, open at tab 1 after menu item 1, and hidden after setting/close.
  EXPECT_EQ(windows, (std::vector<std::string>{"\"loadedAndVisible\":true,\"selectedTabID\":4}", hidden, hidden, hidden,
                                               hidden, "\"loadedAndVisible\":true,\"selectedTabID\":1}", hidden}));
  EXPECT_NE(alone.output.find("menu item 29: valid no, hidden yes"), std::string::npos);
  EXPECT_NE(alone.output.find("[VLEncryptIdentifyMgr] releaseInstance"), std::string::npos);
}

// A meeting velt-host publishes a burst from its script and exits at once;
// the main velt-host sits at its prompt, no command typed, and still hears
// every call as it comes.
TEST_F(TwoProcessesTest, AMainWaitingAtItsPromptHearsEveryCallOfAMeetingThatPublishedAndExited) {
  const std::string host = (executableDirectory() / "velt-host").string();
  const std::string socket = (dir_ / "bus.sock").string();
  constexpr int kCalls = 10000;
  std::string script = "await-peers 1 30\n";
  // Numbered from 0 to 9999, so the last call can be recognised by its own text.
  for (int i = 0; i < kCalls; ++i) script += "publish toPT test/n {\"i\": " + std::to_string(i) + "}\n";
  writeFile(dir_ / "meeting.txt", script);

  // Without a script this host takes its commands from the pipe, and it stays at its prompt until
  // the test types or ends the input.
  HostProcess main({host, "--process", "main", "--socket", socket}, /*typed=*/true);
  ASSERT_TRUE(main.started());
  HostProcess meeting({host, "--process", "meeting", "--socket", socket, "--child-id", "7", "--script",
                       (dir_ / "meeting.txt").string()});
  ASSERT_TRUE(meeting.started());
  const std::string last = "bus toPT: test/n {\"i\":" + std::to_string(kCalls - 1) + "} (from meeting process 7)";
  // The main process does not end by itself while its input is open, so this condition stops the
  // wait. It needs both the meeting's end and the last call in the output, because calls may still
  // be on their way when the meeting exits.
  bool heard = runToEnd({&main, &meeting}, std::chrono::seconds(100),
                        [&] { return !meeting.open() && main.output.find(last) != std::string::npos; });
  // Typed only now, so that its echo can serve as a mark in the output: whatever stands before it
  // was heard without any command.
  main.type("echo typed\n");
  main.endInput();
  ASSERT_TRUE(runToEnd({&main, &meeting}, std::chrono::seconds(30)));
  // Cut to 2000 characters, since a failure would otherwise print some ten thousand lines.
  SCOPED_TRACE("main:\n" + main.output.substr(0, 2000) + "\nmeeting:\n" + meeting.output.substr(0, 2000));
  // Checked only after the main process has been shut down, so a failure here comes with the trace
  // of both outputs.
  EXPECT_TRUE(heard);
  EXPECT_TRUE(main.exitedCleanly());
  EXPECT_TRUE(meeting.exitedCleanly());
  std::size_t count = 0;
  for (std::size_t at = 0; (at = main.output.find("bus toPT: test/n ", at)) != std::string::npos; ++at) ++count;
  // An exact count catches calls delivered twice as well as calls lost.
  EXPECT_EQ(count, static_cast<std::size_t>(kCalls));
  // Every call was heard before the one command typed.
  EXPECT_LT(main.output.find(last), main.output.find("> echo typed"));
}

// Two meeting processes ask for the same component. The main process runs
// one download for both (its web service holds the update check until both
// have asked), and each meeting process hears the progress and the finish.
TEST_F(TwoProcessesTest, TwoMeetingProcessesShareOneDownloadOfTheMainProcess) {
  const std::string host = (executableDirectory() / "velt-host").string();
  const std::string socket = (dir_ / "bus.sock").string();
  // Declared before the hosts and therefore destroyed after them, so it is there for as long as
  // they run.
  ComponentServer server;
  ASSERT_TRUE(serveCodeSnippet(server, dir_.path()));

  // The two setup lines come first, then the script holds back its answer until two start-download
  // calls have been heard. If it answered sooner, the first download could be over before the
  // second request, and a single check would no longer show that the two shared it.
  writeFile(dir_ / "main.txt", applicationSupportLine(dir_ / "support") + signingKeyLine(dir_ / "key.pem") +
                                   "await-peers 2 30\n"
                                   "await-calls 2 30 download/start-download\n"
                                   "answer-checks " +
                                   server.baseURL() +
                                   " 2.0\n"
                                   "await-download 1 60\n"
                                   "await-peers 0 30\n");
  writeFile(dir_ / "meeting.txt", "await-peers 1 30\ndownload 1\n");
  // Type 11 has no component: the main process refuses it.
  writeFile(dir_ / "second.txt", "await-peers 1 30\ndownload 1\ndownload 11\n");

  HostProcess main({host, "--process", "main", "--socket", socket, "--script", (dir_ / "main.txt").string()});
  // The child ids 7 and 8 let the main process's output tell the two meetings apart.
  HostProcess first({host, "--process", "meeting", "--socket", socket, "--child-id", "7", "--script",
                     (dir_ / "meeting.txt").string()});
  HostProcess second({host, "--process", "meeting", "--socket", socket, "--child-id", "8", "--script",
                      (dir_ / "second.txt").string()});
  ASSERT_TRUE(main.started() && first.started() && second.started());
  ASSERT_TRUE(runToEnd({&main, &first, &second}, std::chrono::seconds(120))) << "main:\n"
                                                                             << main.output << "\nfirst:\n"
                                                                             << first.output << "\nsecond:\n"
                                                                             << second.output;
  SCOPED_TRACE("main:\n" + main.output + "\nfirst:\n" + first.output + "\nsecond:\n" + second.output);
  EXPECT_TRUE(main.exitedCleanly());
  EXPECT_TRUE(first.exitedCleanly());
  EXPECT_TRUE(second.exitedCleanly());

  // Counts matches that do not overlap by stepping over each one; `what` must not be empty, or the
  // loop would stay at the same place.
  auto count = [](const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
    return n;
  };
  // One update check, one transfer, both requests heard.
  EXPECT_EQ(count(main.output, "answering check"), 1u);
  // Three requests for one check: type 1 from process 7, then types 1 and 11 from process 8.
  EXPECT_EQ(count(main.output, "bus toPT: download/start-download"), 3u);
  EXPECT_NE(main.output.find("(from meeting process 7)"), std::string::npos);
  EXPECT_NE(main.output.find("(from meeting process 8)"), std::string::npos);
  EXPECT_NE(main.output.find("event 1050 {\"process\":"), std::string::npos);
  EXPECT_EQ(count(main.output, "event 1051 "), 1u);
  EXPECT_NE(main.output.find("heard download finished: type 1 result 1 reason 0"), std::string::npos);
  // The installed file lies under the support folder that the first line of the main script names,
  // inside this test's scratch folder.
  EXPECT_TRUE(std::filesystem::exists(dir_ / "support/Plugins/Frameworks/CodeSnippet.bundle/Versions/A/snippet"));
  // Both meetings must show the whole course of the download, including the one whose request did
  // not start it.
  for (const auto* meeting : {&first, &second}) {
    for (const char* line :
         {"  stage 3 downloading\n", "  progress 100%\n", "  stage 7 finished\n", "  finished: result 1 reason 0\n",
          "  heard download finished: type 1 result 1 reason 0\n"})
      EXPECT_NE(meeting->output.find(line), std::string::npos) << line;
  }
  // Only the second meeting asked for type 11, so the refusal is looked for in its output alone.
  EXPECT_NE(second.output.find("  finished: result 0 reason 0 (main process rejected the download request)\n"),
            std::string::npos);
}

// A meeting process names itself with a newline and a long tail: the main
// velt-host prints the sender escaped and cut, so no line is forged or huge.
TEST_F(TwoProcessesTest, APeersChosenSenderIsPrintedEscapedAndCutShort) {
  const std::string host = (executableDirectory() / "velt-host").string();
  const std::string socket = (dir_ / "bus.sock").string();
  // If the newline were printed raw, the text after it would look like a line the host prints for
  // a bus call. The tail stays below the 128 KiB that Linux allows for a single argument; a longer
  // one would keep the host from starting.
  const std::string childId = "7\n  bus toPT: forged" + std::string(100000, 'x');
  writeFile(dir_ / "main.txt", "await-bus 30 test/hostile\nawait-peers 0 30\n");
  writeFile(dir_ / "meeting.txt", "await-peers 1 30\npublish toPT test/hostile\n");
  HostProcess main({host, "--process", "main", "--socket", socket, "--script", (dir_ / "main.txt").string()});
  HostProcess meeting({host, "--process", "meeting", "--socket", socket, "--child-id", childId, "--script",
                       (dir_ / "meeting.txt").string()});
  ASSERT_TRUE(main.started() && meeting.started());
  ASSERT_TRUE(runToEnd({&main, &meeting}, std::chrono::seconds(60))) << main.output.substr(0, 2000);
  SCOPED_TRACE(main.output.substr(0, 2000));
  EXPECT_TRUE(main.exitedCleanly());
  // The doubled backslash stands for a single one in the output: the newline is shown as the four
  // characters \x0a, and the text after it stays on the same line.
  expectIn(main.output, "  bus toPT: test/hostile (from meeting process 7\\x0a  bus toPT: forgedxxx");
  // The number is the sender's full length before escaping and cutting: 20 bytes of text and
  // 100000 of tail make 100020.
  expectIn(main.output, "xxx...(" + std::to_string(childId.size()) + " bytes))\n");
  std::istringstream lines(main.output);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 matches only at the start of the line, so the forged text may appear
    // within a line but not begin one.
    EXPECT_NE(line.rfind("  bus toPT: forged", 0), 0u) << line;
    // The limit leaves room for the prefix and the shortened sender, yet fails if anything near
    // the full tail is printed on any line.
    EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
  }
}
