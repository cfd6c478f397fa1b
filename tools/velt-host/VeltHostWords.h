#pragma once

// How velt-host's commands read a script's words, and what several of them
// print the same way.

#include <cstddef>
#include <string>
#include <vector>

namespace velt_host {

// A whole word as a number; NO for anything else.
bool toInt(const std::string& text, long& value);
// yes|true|1 and no|false|0; NO for anything else.
bool toBool(const std::string& text, bool& value);
// Names of sections and tiles may have spaces: the words from `from` on,
// joined, double quotes around them taken off; and the first name of the
// words (a run in double quotes, else one word), `rest` being where the
// words after it begin (empty for an unclosed quote).
std::string joinedName(const std::vector<std::string>& words, std::size_t from = 0);
std::string leadingName(const std::vector<std::string>& words, std::size_t& rest);
// Virtual key codes by name, after any modifiers ("shift-tab", "cmd-q"); a
// number is taken as a code.
bool keyCodeOf(const std::string& name, long& code, unsigned long long& flags);
// Prints the panel scrolls made after the first `from`; answers how many.
std::size_t printScrollsSince(std::size_t from);

}  // namespace velt_host
