// velt-host's picture of a window: the key window, or a shown one by its
// title, written to a file as SVG.

#include <fstream>
#include <ostream>
#include <string>

#include "VeltHostCommand.h"
#include "VeltHostProcess.h"
#include "hooks/IVeltHostWindowHooks.h"

namespace {

std::ostream& out() { return VeltHostProcess::out(); }

// Listed after the window's own commands.
const bool kRegistered = VeltHostRegisterCommands(
    250, {{"snapshot",
           {"snapshot <file.svg> [window title]",
            "writes the key window (or the shown window of that title) as SVG, in the current appearance", [](auto& a) {
              if (a.empty()) return false;
              std::string title;
              for (std::size_t i = 1; i < a.size(); ++i) title += (i > 1 ? " " : "") + a[i];
              auto svg = VeltHostProcess::hooks().area<IVeltHostWindowHooks>().snapshot(title);
              if (!svg) {
                out() << "  " << VeltHostProcess::printable(svg.refusal()) << "\n";
                return false;
              }
              std::ofstream file(a[0], std::ios::binary | std::ios::trunc);
              file << svg.value();
              file.close();
              if (!file) {
                out() << "  cannot write " << VeltHostProcess::printable(a[0]) << "\n";
                return false;
              }
              out() << "  wrote " << VeltHostProcess::printable(a[0]) << "\n";
              return true;
            }}}});

}  // namespace
