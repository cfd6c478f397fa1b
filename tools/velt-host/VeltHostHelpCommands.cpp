// velt-host's help within a script: every command, or one command's usage.

#include <ostream>
#include <string>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "VeltHostScript.h"

namespace {

// Answers help from the table of registered commands: the whole listing, or one entry found by
// exact name. An unknown name is refused with the closest known command, when there is one.
std::ostream& out() { return VeltHostProcess::out(); }

const bool kRegistered = VeltHostRegisterCommands(
    10, {
            {"help",
             {"help [command]", "lists every command, or prints one command's usage",
              [](auto& a) {
                // The listing takes no argument and the lookup one, so two or more words are
                // turned away before a[0] is read.
                if (a.size() > 1) return false;
                if (a.empty()) {
                  out() << VeltHostScript::help();
                  return true;
                }
                for (const auto& [name, entry] : VeltHostRegisteredCommands())
                  if (name == a[0]) {
                    out() << "  " << entry.usage << "\n  " << entry.summary << "\n";
                    return true;
                  }
                auto near = VeltHostScript::nearestCommand(a[0]);
                return VeltHostRefuse("no command " + a[0] + (near ? " (did you mean " + *near + "?)" : ""));
              }}},
        });

}  // namespace
