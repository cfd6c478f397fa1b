/*
 * Supplies a table view's row count, which each implementer must define.
 */
#pragma once

#include <cstdint>

class NSTableView;

class NSTableViewDataSource {
 public:
  virtual ~NSTableViewDataSource() = default;
  virtual std::int64_t numberOfRowsInTableView(NSTableView& tableView) = 0;
};
