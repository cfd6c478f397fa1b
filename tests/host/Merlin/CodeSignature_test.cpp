#include <gtest/gtest.h>

#include <filesystem>

#include "Foundation/NSRunLoop.h"
#include "Merlin/VLCodeSignature.h"
#include "Merlin/VQBundleHelper.h"
#include "support/TaskEnvironment.h"
#include "support/ZipWriter.h"

namespace fs = std::filesystem;

namespace {

class CodeSignatureTest : public ::testing::Test {
 protected:
  CodeSignatureTest() {
    writeFile(bundle() / "Contents/MacOS/comp", "code");
    writeFile(bundle() / "Contents/Resources/en.strings", "text");
    fs::create_symlink("Contents", bundle() / "Current");
    keys_ = *VLCodeSignature::generateKeyPair();
    EXPECT_TRUE(VLCodeSignature::signBundle(bundle(), keys_.privateKeyPem));
  }
  ~CodeSignatureTest() override { VQBundleHelper::resetForTesting(); }
  fs::path bundle() const { return env_.tempDirectory() / "Comp.bundle"; }

  TaskEnvironment env_;
  VLCodeSignature::KeyPair keys_;
};

TEST_F(CodeSignatureTest, HoldsOnlyForTheSealedFilesUnderTheKey) {
  EXPECT_TRUE(VLCodeSignature::verifyBundle(bundle(), keys_.publicKeyPem, true));
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> change;
    bool validWithoutResources;
  };
  std::vector<Case> cases = {
      {"code changed", [](const fs::path& b) { writeFile(b / "Contents/MacOS/comp", "evil"); }, false},
      {"file added", [](const fs::path& b) { writeFile(b / "Contents/MacOS/extra", "x"); }, false},
      {"file removed", [](const fs::path& b) { fs::remove(b / "Contents/MacOS/comp"); }, false},
      {"link retargeted",
       [](const fs::path& b) {
         fs::remove(b / "Current");
         fs::create_symlink("/etc", b / "Current");
       },
       false},
      {"resource changed", [](const fs::path& b) { writeFile(b / "Contents/Resources/en.strings", "new"); }, true},
      {"seal rewritten", [](const fs::path& b) { writeFile(b / "_CodeSignature/CodeResources", "{}"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto copy = env_.tempDirectory() / "copy.bundle";
    fs::remove_all(copy);
    fs::copy(bundle(), copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    c.change(copy);
    EXPECT_FALSE(VLCodeSignature::verifyBundle(copy, keys_.publicKeyPem, true));
    EXPECT_EQ(VLCodeSignature::verifyBundle(copy, keys_.publicKeyPem, false), c.validWithoutResources);
  }
  auto other = *VLCodeSignature::generateKeyPair();
  EXPECT_FALSE(VLCodeSignature::verifyBundle(bundle(), other.publicKeyPem, true));
  EXPECT_FALSE(VLCodeSignature::verifyBundle(bundle(), "", true));
  EXPECT_FALSE(VLCodeSignature::verifyBundle(env_.tempDirectory() / "none.bundle", keys_.publicKeyPem, true));
}

TEST_F(CodeSignatureTest, BundleHelperFailsClosedWithoutAKey) {
  auto check = [&] {
    std::optional<bool> answer;
    VQBundleHelper::hasValidVeltCodeSignWithPath(bundle().string(), true, [&](bool valid) {
      NSRunLoop::mainRunLoop().post([&answer, valid] { answer = valid; });
    });
    EXPECT_TRUE(NSRunLoop::mainRunLoop().runUntil([&] { return answer.has_value(); }, std::chrono::seconds(10)));
    return answer.value_or(true);
  };
  EXPECT_FALSE(check());
  VQBundleHelper::setVeltCodeSignPublicKey(keys_.publicKeyPem);
  EXPECT_TRUE(check());
}

}  // namespace
