#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/NSObject.h"
#include "Foundation/VLClassName.h"

namespace {

// A shared template names the class its copy derives from it as, before
// that class is complete, as the copies' bases do.
template <class Copy>
class SharedBase : public NSObject {
 public:
  static constexpr std::string_view kName = VLClassName<typename Copy::Self>;
};

}  // namespace

class VLClassNameTestCopy;
struct VLClassNameTestPack {
  using Self = VLClassNameTestCopy;
};
class VLClassNameTestCopy final : public SharedBase<VLClassNameTestPack> {};

TEST(ClassNameTest, TheCompileTimeNameIsTheOneTheObjectPrints) {
  auto object = std::make_shared<VLClassNameTestCopy>();
  EXPECT_EQ(object->className(), "VLClassNameTestCopy");
  EXPECT_EQ(std::string(VLClassName<VLClassNameTestCopy>), object->className());
  EXPECT_EQ(SharedBase<VLClassNameTestPack>::kName, object->className());
}
