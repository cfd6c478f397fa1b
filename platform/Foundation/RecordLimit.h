#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// What a stand-in remembers of the calls it gets, for tests and velt-host to
// read, is the latest of them: at most kMaxRecorded in one record, and at
// most kMaxRecordedTotal in all the records of the process together (each
// keeps at least its latest entry), so a host that runs for days keeps a
// bounded amount whatever it is asked.
constexpr std::size_t kMaxRecorded = 10000;
constexpr std::size_t kMaxRecordedTotal = 100000;

// The entries every record of the process holds now.
std::size_t vl_recordedTotal();
// Records count what they hold into the total; the answer is the total
// before the change.
std::size_t vl_countRecorded(std::ptrdiff_t change);

// One stand-in's record: its entries in order, oldest first. It reads and is
// added to as the list of its entries; adding past a limit drops the older
// half first, so recording stays cheap at the limit.
template <class T>
class VLRecord {
 public:
  using value_type = T;
  VLRecord() = default;
  VLRecord(const VLRecord& other) : items_(other.items_) { vl_countRecorded(static_cast<std::ptrdiff_t>(size())); }
  VLRecord(VLRecord&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
  VLRecord& operator=(const VLRecord& other) {
    if (this != &other) {
      clear();
      items_ = other.items_;
      vl_countRecorded(static_cast<std::ptrdiff_t>(size()));
    }
    return *this;
  }
  VLRecord& operator=(VLRecord&& other) noexcept {
    if (this != &other) {
      clear();
      items_ = std::move(other.items_);
      other.items_.clear();
    }
    return *this;
  }
  ~VLRecord() { clear(); }

  template <class... Args>
  void add(Args&&... args) {
    const std::size_t totalBefore = vl_countRecorded(1);
    if (!items_.empty() && (items_.size() >= kMaxRecorded || totalBefore >= kMaxRecordedTotal)) {
      const std::size_t dropped = items_.size() > 1 ? items_.size() / 2 : 1;
      items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(dropped));
      vl_countRecorded(-static_cast<std::ptrdiff_t>(dropped));
    }
    items_.emplace_back(std::forward<Args>(args)...);
  }
  // As a list is added to.
  void push_back(T entry) { add(std::move(entry)); }
  template <class... Args>
  void emplace_back(Args&&... args) {
    add(std::forward<Args>(args)...);
  }
  void clear() {
    vl_countRecorded(-static_cast<std::ptrdiff_t>(size()));
    items_.clear();
  }
  // The entries, leaving the record empty.
  std::vector<T> take() {
    vl_countRecorded(-static_cast<std::ptrdiff_t>(size()));
    std::vector<T> taken = std::move(items_);
    items_.clear();
    return taken;
  }

  const std::vector<T>& items() const { return items_; }
  operator const std::vector<T>&() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const T& front() const { return items_.front(); }
  const T& back() const { return items_.back(); }
  const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::vector<T> items_;
};

template <class T, class... Args>
void vl_recordBounded(VLRecord<T>& record, Args&&... args) {
  record.add(std::forward<Args>(args)...);
}

// A list of the simulated host's own (velt-host's), bounded the same way; it
// is no stand-in's record and does not count in the total.
template <class T, class... Args>
void vl_recordBounded(std::vector<T>& record, Args&&... args) {
  if (record.size() >= kMaxRecorded)
    record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(kMaxRecorded / 2));
  record.emplace_back(std::forward<Args>(args)...);
}
