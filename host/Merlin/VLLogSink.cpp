#include "Merlin/VLLogSink.h"

#include <cstdio>
#include <fstream>

VLLogSink& VLLogSink::shared() {
  static VLLogSink* sink = new VLLogSink();
  return *sink;
}

void VLLogSink::write(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (capturing_) captured_.push_back(line);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (!file_.empty()) {
    std::ofstream out(file_, std::ios::app);
    out << line << '\n';
  }
}

void VLLogSink::setFilePath(const std::filesystem::path& path) {
  std::lock_guard lock(mutex_);
  file_ = path;
  if (!file_.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
  }
}

void VLLogSink::setEchoToStderr(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void VLLogSink::startCapture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
  captured_.clear();
}

std::vector<std::string> VLLogSink::capturedLines() {
  std::lock_guard lock(mutex_);
  return captured_;
}

std::vector<std::string> VLLogSink::takeCapturedLines() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  lines.swap(captured_);
  return lines;
}

bool VLLogSink::contains(const std::string& fragment) {
  std::lock_guard lock(mutex_);
  for (const auto& line : captured_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}
