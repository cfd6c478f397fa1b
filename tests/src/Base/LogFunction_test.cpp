/*
 * Tests how a compiler's function signature is cut down to the short name used in log lines:
 * -[Class method] for an instance method, +[Class method] for a static one, and the bare name
 * outside a class. Two tests feed signature text straight to methodField. The last one uses the
 * macros inside real classes and functions, so the compiler at hand supplies the signature.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Base/VLLogFunction.h"

namespace {

// Signatures as clang and g++ write them, and the field each gives.
TEST(LogFunctionTest, SignaturesOfBothCompilersGiveTheMethod) {
  struct Case {
    std::string_view pretty, field;
  };
  // The name is not simply what stands before the first parenthesis: std::function<void (int)> has
  // one in the return type, and operator()() has one in the name itself. With nested classes the
  // innermost wins, so VLFoo::Row::draw gives Row. The text does not say whether a qualifier is a
  // class or a namespace, yet vl_wizard::step must give plain step.
  const Case cases[] = {
      {"void VLFoo::bar(int, const std::string &)", "-[VLFoo bar]"},
      {"virtual void VLFoo::viewWillAppear()", "-[VLFoo viewWillAppear]"},
      {"static std::shared_ptr<VLFoo> VLFoo::shared()", "+[VLFoo shared]"},
      {"const char *VLFoo::name() const", "-[VLFoo name]"},
      {"const char* VLFoo::name() const", "-[VLFoo name]"},
      {"std::function<void (int)> VLFoo::block()", "-[VLFoo block]"},
      {"std::vector<std::pair<int, int> > VLFoo::pairs() noexcept", "-[VLFoo pairs]"},
      {"auto VLFoo::value() -> int", "-[VLFoo value]"},
      {"VLFoo::VLFoo()", "-[VLFoo init]"},
      {"VLFoo::~VLFoo()", "-[VLFoo dealloc]"},
      {"bool VLFoo::operator<(const VLFoo &) const", "-[VLFoo operator<]"},
      {"VLFoo& VLFoo::operator<<(int)", "-[VLFoo operator<<]"},
      {"void VLFoo::operator()()", "-[VLFoo operator()]"},
      {"VLFoo::operator bool() const", "-[VLFoo operator bool]"},
      {"void VLFoo::Row::draw() &&", "-[Row draw]"},
      // Templates: clang names the arguments, g++ the parameters; both add a note.
      {"void VLSection<VLVEModel>::reload(T) const [T = VLVEModel]", "-[VLSection reload]"},
      {"void VLSection<T>::reload(T) const [with T = VLVEModel]", "-[VLSection reload]"},
      {"static void VLSection<T>::make() [with T = int]", "+[VLSection make]"},
      {"U VLSection<T>::convert(U) [with U = double; T = int]", "-[VLSection convert]"},
      {"VLSection<T>::VLSection() [with T = int]", "-[VLSection init]"},
      // A lambda names the method it is in.
      {"auto VLFoo::bar(int)::(anonymous class)::operator()() const", "-[VLFoo bar]"},
      {"auto VLFoo::bar()::(anonymous class)::operator()()::(anonymous class)::operator()() const", "-[VLFoo bar]"},
      {"auto VLFoo::bar()::(lambda at src/VLFoo.cpp:12:7)::operator()(auto) const [x:auto = int]", "-[VLFoo bar]"},
      {"VLFoo::bar(int) const::<lambda()>", "-[VLFoo bar]"},
      {"VLSection<int>::reload(int) const::<lambda(auto:11)> [with auto:11 = int]", "-[VLSection reload]"},
      // Outside a class: the bare name.
      {"void (anonymous namespace)::settle()", "settle"},
      {"void {anonymous}::settle()", "settle"},
      {"void vl_wizard::step(int)", "step"},
      {"void (anonymous namespace)::Row::draw()", "-[Row draw]"},
      {"auto main()::(anonymous class)::operator()() const", "main"},
      {"main()::<lambda()>", "main"},
  };
  for (const auto& c : cases) EXPECT_EQ(vl_log::methodField(c.pretty).view(), c.field) << c.pretty;
}

TEST(LogFunctionTest, AGivenClassAndSelectorStandForTheSignatures) {
  EXPECT_EQ(vl_log::methodField("void VLBase<T>::check(T) [with T = X]", "VLCopy").view(), "-[VLCopy check]");
  EXPECT_EQ(vl_log::methodField("bool VLBase<X>::checkImage(const int &) [T = X]", "VLCopy", "checkImage:").view(),
            "-[VLCopy checkImage:]");
  // An empty class keeps the one parsed from the signature, and a given selector replaces the
  // method name alone. The plus sign still comes from the word static in the signature.
  EXPECT_EQ(vl_log::methodField("static void VLFoo::make()", {}, "makeWithFrame:").view(), "+[VLFoo makeWithFrame:]");
}

// The macros at work in this compiler: a template shared by two copies
// names each copy through kVLLogClassName, a lambda its method.
struct CopyA {
  static constexpr const char* kClassName = "VLCopyA";
};
template <class Traits>
class Shared {
 public:
  // Being static, it can be read from classMethod and from a lambda that captures nothing.
  static constexpr std::string_view kVLLogClassName = Traits::kClassName;
  std::string method() const { return std::string(VL_LOG_FUNCTION.view()); }
  static std::string classMethod() { return std::string(VL_LOG_SELECTOR("classMethodWith:").view()); }
  std::string inLambda() const {
    // The lambda runs on the spot, so the macro expands inside its call operator and the signature
    // it sees is the lambda's, not that of inLambda.
    return [] { return std::string(VL_LOG_FUNCTION.view()); }();
  }
};
// Has no kVLLogClassName, so here the class name must come out of the signature itself.
class VLPlain {
 public:
  std::string method() { return std::string(VL_LOG_FUNCTION.view()); }
  static std::string classMethod() { return std::string(VL_LOG_FUNCTION.view()); }
};
// Sits in the unnamed namespace, which must drop out of the logged name.
std::string freeFunction() { return std::string(VL_LOG_FUNCTION.view()); }

TEST(LogFunctionTest, TheMacrosNameTheCallingMethod) {
  EXPECT_EQ(Shared<CopyA>().method(), "-[VLCopyA method]");
  EXPECT_EQ(Shared<CopyA>::classMethod(), "+[VLCopyA classMethodWith:]");
  EXPECT_EQ(Shared<CopyA>().inLambda(), "-[VLCopyA inLambda]");
  EXPECT_EQ(VLPlain().method(), "-[VLPlain method]");
  EXPECT_EQ(VLPlain::classMethod(), "+[VLPlain classMethod]");
  EXPECT_EQ(freeFunction(), "freeFunction");
}

}  // namespace
