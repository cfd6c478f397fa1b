#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "hooks/VeltHostHooks.h"

class VLXProcSocketTransport;
struct VeltSettingEntryPoints;

// Which process of the client velt-host plays, and its end of the
// cross-process bus. Alone (the default) the bus stays in process; as the
// main process it listens on the socket; as a meeting process it connects to
// a running main velt-host.
class VeltHostProcess {
 public:
  enum class Kind { Alone, Main, Meeting };
  struct Options {
    Kind kind = Kind::Alone;
    std::string socketPath;  // empty: the default path
    std::string childId = "1";
    // A meeting process with no main process: the bus stays in process.
    bool alone = false;
  };
  struct Received {
    std::string busName;
    std::string path;
    nlohmann::json payload;
    std::string sender;
  };

  // Sets the simulated host's process facts, starts the transport and prints
  // the calls this process receives. NO with a reason when the socket fails.
  static bool start(const Options& options, const VeltSettingEntryPoints& module, const VeltHostHooks& hooks,
                    std::ostream& out, std::string* error);
  // Takes the transport down (before the process's statics go).
  static void stop();

  static Kind kind();
  static std::ostream& out();
  static const VeltSettingEntryPoints& module();
  // The developer hooks of velt-host's hooks library.
  static const VeltHostHooks& hooks();
  // NO, having printed the refusal, for a script's text that is not UTF-8:
  // the hooks are never handed it (the module's JSON writers would throw).
  static bool sendable(const std::string& text);
  // The same question without a word to the user, for a part that passes a
  // text it cannot send on to the next part.
  static bool isUTF8(const std::string& text);
  static bool sendable(const std::vector<std::string>& words);
  static std::shared_ptr<VLXProcSocketTransport> transport();
  // The latest calls received, in order (main thread).
  static const std::vector<Received>& received();
  // A folder of this run's own for the simulated host's files, created on
  // first use and removed when velt-host ends. Made with mkdtemp: a folder
  // named after the pid outlives a killed run, and a later run given the same
  // pid would find its files.
  static std::filesystem::path scratchFolder(const std::string& name);
  // Text from a peer or a server, for one printed line: every byte outside
  // printable ASCII (and the backslash) as "\xNN", as the bus's sender and
  // paths are printed.
  static std::string printable(const std::string& text);
};
