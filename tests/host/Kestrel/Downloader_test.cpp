#include <gtest/gtest.h>

#include <filesystem>

#include "Foundation/NSRunLoop.h"
#include "Kestrel/VLDownloader.h"
#include "support/ComponentServer.h"
#include "support/TaskEnvironment.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kWait = std::chrono::seconds(20);

class Recorder : public VLDownloaderDelegate {
 public:
  void downloaderDidBegin(VLDownloader&) override { began = true; }
  void downloader(VLDownloader&, double processing) override { progress.push_back(processing); }
  void downloaderDidFinished(VLDownloader&) override { finished = true; }
  void downloaderDidFailed(VLDownloader&, NSErrorPtr withError) override { error = withError; }
  bool done() const { return finished || error; }

  bool began = false, finished = false;
  std::vector<double> progress;
  NSErrorPtr error;
};

class DownloaderTest : public ::testing::Test {
 protected:
  std::shared_ptr<VLDownloader> start(const std::string& path) {
    auto loader = VLDownloader::downloaderFromURL(server_.url(path), folder().string(), false);
    loader->setDelegate(recorder_);
    loader->start();
    return loader;
  }
  bool waitDone() {
    return NSRunLoop::mainRunLoop().runUntil([&] { return recorder_->done(); }, kWait);
  }
  fs::path folder() const { return env_.tempDirectory() / "downloads"; }

  TaskEnvironment env_;
  ComponentServer server_;
  std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
};

TEST_F(DownloaderTest, DeliversTheFileWithRisingProgress) {
  fs::create_directories(folder());
  std::string body(3 << 20, 'x');
  server_.serve("/c/comp.zip", body);
  auto loader = start("/c/comp.zip");
  ASSERT_TRUE(waitDone());
  ASSERT_TRUE(recorder_->finished) << (recorder_->error ? recorder_->error->localizedDescription() : "");
  EXPECT_TRUE(recorder_->began);
  EXPECT_EQ(loader->filePath(), (folder() / "comp.zip").string());
  EXPECT_EQ(readFile(loader->filePath()), body);
  EXPECT_FALSE(fs::exists(folder() / "comp.zip.part"));
  ASSERT_FALSE(recorder_->progress.empty());
  EXPECT_TRUE(std::is_sorted(recorder_->progress.begin(), recorder_->progress.end()));
  EXPECT_DOUBLE_EQ(recorder_->progress.back(), 1.0);
  EXPECT_FALSE(loader->isDownloading());
}

TEST_F(DownloaderTest, ServerErrorsAndCutBodiesFailWithoutAFile) {
  struct Case {
    const char* name;
    std::function<void(ComponentServer&)> arrange;
  };
  std::vector<Case> cases = {
      {"missing", [](ComponentServer&) {}},
      {"server error", [](ComponentServer& s) { s.fail("/comp.zip", 500); }},
      {"cut body", [](ComponentServer& s) { s.truncate("/comp.zip", std::string(100000, 'y'), 4000); }},
  };
  fs::create_directories(folder());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    recorder_ = std::make_shared<Recorder>();
    c.arrange(server_);
    auto loader = start("/comp.zip");
    ASSERT_TRUE(waitDone());
    EXPECT_FALSE(recorder_->finished);
    ASSERT_TRUE(recorder_->error);
    EXPECT_EQ(recorder_->error->domain(), VLDownloader::kErrorDomain);
    EXPECT_TRUE(loader->filePath().empty());
    EXPECT_FALSE(fs::exists(folder() / "comp.zip"));
  }
}

TEST_F(DownloaderTest, ResumesACutTransferWhereItStopped) {
  fs::create_directories(folder());
  std::string body(200000, 'z');
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>('a' + i % 26);
  server_.truncate("/comp.zip", body, 50000);
  auto cut = start("/comp.zip");
  ASSERT_TRUE(waitDone());
  ASSERT_TRUE(recorder_->error);

  recorder_ = std::make_shared<Recorder>();
  server_.serve("/comp.zip", body);
  auto loader = start("/comp.zip");
  ASSERT_TRUE(waitDone());
  ASSERT_TRUE(recorder_->finished);
  EXPECT_EQ(server_.lastRange("/comp.zip"), "bytes=50000-");
  EXPECT_EQ(readFile(loader->filePath()), body);
}

TEST_F(DownloaderTest, AbortSilencesTheTransfer) {
  fs::create_directories(folder());
  server_.hold("/comp.zip", std::string(100000, 'q'), 1000);
  auto loader = start("/comp.zip");
  ASSERT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return recorder_->began; }, kWait));
  loader->abort();
  server_.release();
  EXPECT_FALSE(loader->isDownloading());
  auto aborted = recorder_;
  recorder_ = std::make_shared<Recorder>();
  server_.serve("/other.zip", "other");
  auto other = start("/other.zip");
  ASSERT_TRUE(waitDone());
  EXPECT_TRUE(recorder_->finished);
  EXPECT_FALSE(aborted->done());
}

}  // namespace
