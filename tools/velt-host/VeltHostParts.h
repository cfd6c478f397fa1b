#pragma once

// The parts other files add to a verb that spans pages (alert-click, click,
// effects-page, ...). The verb's file declares what a part is, a struct, in
// a header of its own, and asks the parts in rank order; a page's command
// file adds its part when velt-host starts, as commands are added:
//   const bool kAlertPart = VeltHostParts<VeltHostAlertPart>::add(kRank, {...});
// A second part of one rank aborts, so the order never rests on the link's.

#include <cstdlib>
#include <iostream>
#include <map>

template <class Part>
class VeltHostParts {
 public:
  static bool add(int rank, Part part) {
    if (!parts().emplace(rank, std::move(part)).second) {
      std::cerr << "velt-host: two parts of one verb take rank " << rank << "\n";
      std::abort();
    }
    return true;
  }
  // By rank, lowest first.
  static const std::map<int, Part>& byRank() { return parts(); }

 private:
  static std::map<int, Part>& parts() {
    static auto* added = new std::map<int, Part>();
    return *added;
  }
};
