/*
 * Exercises the router that ties a protocol type to one shared object and to a set of weakly held
 * event targets. The cases work on the same VLRouterCenter::shared(), so what a case registers is
 * process-wide state. Singleton lookups go through a class binding, which creates the object on
 * demand, or through an object registered directly. Events go the other way: a poster collects the
 * live targets of a protocol and runs a callback on them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "Starling/VLRouterCenter.h"

namespace {
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string greet() = 0;
};
class IOther {
 public:
  virtual ~IOther() = default;
  virtual int number() = 0;
};
class GreeterEvents {
 public:
  virtual ~GreeterEvents() = default;
  virtual void didGreet(int value) { (void)value; }  // optional
};

std::atomic<int> gCreated{0};

// Both interfaces sit on one object as separate base subobjects, so an IGreeter pointer and an
// IOther pointer to it need casts before their addresses can be compared.
class Greeter : public NSObject, public IGreeter, public IOther {
 public:
  static std::shared_ptr<Greeter> shared() {
    static std::mutex mutex;
    // The lock covers both the test for null and the creation, so threads racing on first use
    // still make one greeter.
    std::lock_guard lock(mutex);
    auto& instance = slot();
    if (!instance) {
      ++gCreated;
      instance = std::make_shared<Greeter>();
    }
    return instance;
  }
  // The process's one greeter, which each case starts without.
  static std::shared_ptr<Greeter>& slot() {
    static std::shared_ptr<Greeter> instance;
    return instance;
  }
  std::string greet() override { return "hello"; }
  int number() override { return 7; }
};

class Listener : public GreeterEvents {
 public:
  void didGreet(int value) override { sum += value; }
  int sum = 0;
};
}  // namespace

TEST(RouterCenterTest, BoundClassIsCreatedLazilyOnceForAllItsProtocols) {
  // A greeter left in the slot would be handed out again and gCreated would end at 0 instead of 1.
  Greeter::slot().reset();
  gCreated = 0;
  auto& router = VLRouterCenter::shared();
  router.registerProtocolsForClass<IGreeter, IOther>(VLClass<Greeter>{});
  EXPECT_EQ(gCreated, 0);
  EXPECT_EQ(router.classNameForProtocol<IGreeter>(), "(anonymous namespace)::Greeter");

  std::vector<std::thread> threads;
  std::atomic<int> hellos{0};
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] { hellos += router.singletonForProtocol<IGreeter>()->greet() == "hello"; });
  for (auto& t : threads) t.join();
  EXPECT_EQ(hellos, 8);
  EXPECT_EQ(router.singletonForProtocol<IOther>()->number(), 7);
  EXPECT_EQ(gCreated, 1);
  // The cast leads from the IOther part back to the whole Greeter, proving that the second
  // protocol did not get an object of its own.
  EXPECT_EQ(dynamic_cast<Greeter*>(router.singletonForProtocol<IOther>().get()), Greeter::shared().get());
}

TEST(RouterCenterTest, RegisteredSingletonReplacesAndRemovalAnswersNil) {
  auto& router = VLRouterCenter::shared();
  EXPECT_EQ(router.singletonForProtocol<IGreeter>(), nullptr);
  auto greeter = std::make_shared<Greeter>();
  router.registerSingletonForProtocol<IGreeter>(greeter);
  EXPECT_EQ(router.singletonForProtocol<IGreeter>().get(), static_cast<IGreeter*>(greeter.get()));
  router.removeSingletonForProtocol<IGreeter>();
  EXPECT_EQ(router.singletonForProtocol<IGreeter>(), nullptr);
}

TEST(RouterCenterTest, PosterReachesLiveTargetsOnceAndFiltersByObject) {
  auto& router = VLRouterCenter::shared();
  auto a = std::make_shared<Listener>(), b = std::make_shared<Listener>();
  // Only the addresses of these two serve, as filter objects; their values are not read.
  int scene1 = 0, scene2 = 0;
  router.registerTartget<GreeterEvents>(a);
  router.registerTartget<GreeterEvents>(a);  // counted once
  router.registerTartget<GreeterEvents>(b, &scene1);
  {
    auto gone = std::make_shared<Listener>();
    router.registerTartget<GreeterEvents>(gone, &scene2);
  }  // held weakly: it simply drops out

  // With no object given, the poster reaches a and b alike, and a's double registration still adds
  // 1, not 2.
  router.posterForProtocol<GreeterEvents>().post([](GreeterEvents& t) { t.didGreet(1); });
  EXPECT_EQ(a->sum, 1);
  EXPECT_EQ(b->sum, 1);
  // Only b was registered with scene1, so it goes from 1 to 11 while a stays at 1.
  router.posterForProtocol<GreeterEvents>(&scene1).post([](GreeterEvents& t) { t.didGreet(10); });
  EXPECT_EQ(a->sum, 1);
  EXPECT_EQ(b->sum, 11);
  EXPECT_EQ(router.posterForProtocol<GreeterEvents>(&scene2).count(), 0u);

  router.unregisterTartget<GreeterEvents>(a.get());
  router.posterForProtocol<GreeterEvents>().post([](GreeterEvents& t) { t.didGreet(100); });
  EXPECT_EQ(a->sum, 1);
  EXPECT_EQ(b->sum, 111);
}

TEST(RouterCenterTest, ResetForgetsEverything) {
  auto& router = VLRouterCenter::shared();
  router.registerProtocolsForClass<IGreeter>(VLClass<Greeter>{});
  auto a = std::make_shared<Listener>();
  router.registerTartget<GreeterEvents>(a);
  // The listener a is still alive here, so the count of 0 comes from the reset and not from an
  // expired weak reference.
  router.resetForTesting();
  EXPECT_EQ(router.singletonForProtocol<IGreeter>(), nullptr);
  EXPECT_EQ(router.targetCountForProtocol<GreeterEvents>(), 0u);
}
