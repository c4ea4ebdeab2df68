/*
 * Pins down the behaviour of the dependency injection container with small sample types. A type
 * lists its dependencies in Inject, a test binds types to a container, and Resolve or Instantiate
 * then builds the object graph through the constructors. The tests cover lifetimes, eager
 * creation, parent and child scopes, error messages, factories and disposal. Order is checked
 * through a Journal that the sample objects write to when they are made and disposed; the test
 * keeps its own pointer to it, so the entries can still be read after the container is gone.
 */
#include "engine/DI/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Exception.h"
#include "engine/DI/IDisposable.h"
#include "tests/support/ConsoleCapture.h"

namespace ContainerTestTypes {

using Engine::DI::Container;
using Engine::DI::Deps;

// Records constructions and disposals, in order, for the ordering tests.
struct Journal {
    std::vector<std::string> entries;
};

// Has a pure virtual method, so the container cannot construct it; the test for abstract bindings
// relies on this.
class IA {
public:
    virtual ~IA() = default;
    virtual int Value() const = 0;
};
class IB {
public:
    virtual ~IB() = default;
};

// Has two separate bases, so one object can be asked for through two unrelated interfaces.
class AB : public IA, public IB {
public:
    int Value() const override { return 7; }
};

class Recorded : public virtual Engine::IDisposable {
public:
    Recorded(std::shared_ptr<Journal> journal, std::string name)
        : _journal(std::move(journal)), _name(std::move(name)) {
        // Reads the member and not the parameter, which has already been moved from.
        _journal->entries.push_back("make " + _name);
    }
    void Dispose() override { _journal->entries.push_back("dispose " + _name); }

private:
    std::shared_ptr<Journal> _journal;
    std::string _name;
};

// Inject lists the dependencies in the order of the constructor's parameters, and a plain type in
// the list arrives as a shared pointer.
class First : public Recorded {
public:
    using Inject = Deps<Journal>;
    explicit First(std::shared_ptr<Journal> journal) : Recorded(std::move(journal), "First") {}
};
class Second : public Recorded {
public:
    using Inject = Deps<Journal>;
    explicit Second(std::shared_ptr<Journal> journal) : Recorded(std::move(journal), "Second") {}
};
// Needs Second, so Second is made (and disposed) around it.
class Third : public Recorded {
public:
    using Inject = Deps<Journal, Second>;
    Third(std::shared_ptr<Journal> journal, std::shared_ptr<Second> second)
        : Recorded(std::move(journal), "Third"), second(std::move(second)) {}
    // Public so that a test can compare it with the Second that the container hands out.
    std::shared_ptr<Second> second;
};

class ITrackService {
public:
    virtual ~ITrackService() = default;
};
class TrackService : public ITrackService {};
class IGameLoopService {
public:
    virtual ~IGameLoopService() = default;
};
class GameLoopService : public IGameLoopService {};

// Middle link of the chain RaceState, AirplaneService, ITrackService. The loop comes first in the
// list, so with only the loop bound it is the track that fails to resolve.
class AirplaneService {
public:
    using Inject = Deps<IGameLoopService, ITrackService>;
    AirplaneService(std::shared_ptr<IGameLoopService> loop, std::shared_ptr<ITrackService> track)
        : loop(std::move(loop)), track(std::move(track)) {}
    std::shared_ptr<IGameLoopService> loop;
    std::shared_ptr<ITrackService> track;
};
class RaceState {
public:
    using Inject = Deps<AirplaneService>;
    explicit RaceState(std::shared_ptr<AirplaneService> airplanes) : airplanes(std::move(airplanes)) {}
    std::shared_ptr<AirplaneService> airplanes;
};

// Declared ahead so that CycleA can name it in its Inject list; each of the two needs the other,
// so neither can be built first.
class CycleB;
class CycleA {
public:
    using Inject = Deps<CycleB>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Inject = Deps<CycleA>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

// Every kind of dependency entry at once.
class Mixed {
public:
    using Inject = Deps<Engine::DI::Optional<ITrackService>, Engine::DI::All<IA>, Container,
                        Engine::DI::Arg<int>, IGameLoopService>;
    // Each entry kind has its own parameter form: an optional one is a shared pointer that may be
    // null, All is a vector, the container is passed by reference, and Arg is a plain value given
    // by the caller.
    Mixed(std::shared_ptr<ITrackService> track, std::vector<std::shared_ptr<IA>> all, Container& container,
          int number, std::shared_ptr<IGameLoopService> loop)
        : track(std::move(track)),
          all(std::move(all)),
          container(&container),
          number(number),
          loop(std::move(loop)) {}
    std::shared_ptr<ITrackService> track;
    std::vector<std::shared_ptr<IA>> all;
    // Does not own the container, so it is valid only while that container lives.
    Container* container;
    int number;
    std::shared_ptr<IGameLoopService> loop;
};

// A resolved dependency stands between the two run-time arguments, so the container has to put
// each argument in its own place and cannot simply append them.
class Product {
public:
    using Inject = Deps<Engine::DI::Arg<std::string>, IGameLoopService, Engine::DI::Arg<int>>;
    Product(std::string name, std::shared_ptr<IGameLoopService> loop, int size)
        : name(std::move(name)), loop(std::move(loop)), size(size) {}
    std::string name;
    std::shared_ptr<IGameLoopService> loop;
    int size;
};

// Asks for a factory and not for a Product, so it can make products later with values known only
// then. The string and int of the factory type are Product's two Arg entries.
class Consumer {
public:
    using Factory = Engine::DI::Factory<Product, std::string, int>;
    using Inject = Deps<Factory>;
    explicit Consumer(std::shared_ptr<Factory> factory) : factory(std::move(factory)) {}
    std::shared_ptr<Factory> factory;
};

// Throws on purpose, to show that one failing disposal does not stop the rest.
class ThrowingDispose : public Engine::IDisposable {
public:
    void Dispose() override { throw std::runtime_error("dispose failed"); }
};

// Has a Dispose without deriving from the engine's interface.
class PlainDisposable {
public:
    using Inject = Deps<Journal>;
    explicit PlainDisposable(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
    void Dispose() { _journal->entries.push_back("dispose plain"); }

private:
    std::shared_ptr<Journal> _journal;
};

}  // namespace ContainerTestTypes

namespace {

using namespace ContainerTestTypes;

// Binds the test's own journal, so what the sample objects write can be read from outside the
// container.
std::shared_ptr<Container> WithJournal(const std::shared_ptr<Journal>& journal) {
    auto container = std::make_shared<Container>();
    container->Bind<Journal>().FromInstance(journal);
    return container;
}

TEST(ContainerTest, OneSingletonAnswersEveryInterfaceItIsBoundAs) {
    Container container;
    container.Bind<AB>().As<IA, IB>().AsSingle();

    auto a = container.Resolve<IA>();
    auto b = container.Resolve<IB>();
    // The two pointers refer to different base parts of the object and have unrelated types.
    // Casting both back to AB makes them comparable.
    EXPECT_EQ(dynamic_cast<AB*>(a.get()), dynamic_cast<AB*>(b.get()));
    EXPECT_EQ(a->Value(), 7);
    EXPECT_EQ(container.Resolve<IA>(), a);
    // As replaces the default self binding; AsSelf adds it back.
    EXPECT_EQ(container.TryResolve<AB>(), nullptr);
    // With both As and AsSelf, the interface and the class lead to the same single object.
    container.Bind<TrackService>().As<ITrackService>().AsSelf().AsSingle();
    EXPECT_EQ(container.Resolve<TrackService>().get(), container.Resolve<ITrackService>().get());
}

TEST(ContainerTest, TransientMakesANewObjectForEveryRequest) {
    Container container;
    container.Bind<AB>().As<IA>();
    // Both temporaries live until the end of the statement, so the second object cannot reuse the
    // address of the first.
    EXPECT_NE(container.Resolve<IA>(), container.Resolve<IA>());
}

TEST(ContainerTest, ConstructorReceivesEveryKindOfDependencyInOrder) {
    Container container;
    container.Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    container.Bind<AB>().As<IA>().AsSingle();

    // The 42 fills the Arg<int> entry; the other entries come from the container.
    auto mixed = container.Instantiate<Mixed>(42);
    EXPECT_EQ(mixed->track, nullptr);  // optional and unbound
    ASSERT_EQ(mixed->all.size(), 1u);
    EXPECT_EQ(mixed->all[0], container.Resolve<IA>());
    EXPECT_EQ(mixed->container, &container);
    EXPECT_EQ(mixed->number, 42);
    EXPECT_EQ(mixed->loop, container.Resolve<IGameLoopService>());
    // Instantiate never binds what it builds.
    EXPECT_FALSE(container.HasBinding<Mixed>());
}

TEST(ContainerTest, ExtraSharedPointerTakesThePlaceOfAResolvedDependency) {
    Container container;
    container.Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    auto ownTrack = std::make_shared<TrackService>();

    // ITrackService is not bound here, so the build can succeed only if the given pointer fills
    // that place. It is typed as the class and still matches the interface that the constructor
    // asks for.
    auto service = container.Instantiate<AirplaneService>(ownTrack);
    EXPECT_EQ(service->track, ownTrack);
    EXPECT_EQ(service->loop, container.Resolve<IGameLoopService>());
}

TEST(ContainerTest, EagerSingletonsAreMadeAfterTheInstallInBindingOrder) {
    auto journal = std::make_shared<Journal>();
    auto container = WithJournal(journal);
    // NonLazy only marks a binding during the install; the marked singletons are made once the
    // callback has returned. Second has no mark and is made solely because Third needs it.
    container->Install([&](Container& c) {
        c.Bind<Third>().AsSingle().NonLazy();
        c.Bind<First>().AsSingle().NonLazy();
        c.Bind<Second>().AsSingle();
        EXPECT_TRUE(journal->entries.empty()) << "nothing eager is made while the installer runs";
    });
    // Third needs Second, which is made first, when needed; First follows Third.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"make Second", "make Third", "make First"}));
    EXPECT_EQ(container->Resolve<Third>()->second, container->Resolve<Second>());
}

TEST(ContainerTest, ObjectRequestedDuringTheInstallIsNotMadeAgain) {
    auto journal = std::make_shared<Journal>();
    auto container = WithJournal(journal);
    std::shared_ptr<First> duringInstall;
    container->Install([&](Container& c) {
        c.Bind<First>().AsSingle().NonLazy();
        // Makes First early. The eager pass after the install must find this object, or the
        // journal would show "make First" twice.
        duringInstall = c.Resolve<First>();  // the bindings made so far answer
        c.Bind<Second>().AsSingle().NonLazy();
    });
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"make First", "make Second"}));
    EXPECT_EQ(container->Resolve<First>(), duringInstall);
}

TEST(ContainerTest, EagerBindingsOutsideAnInstallWaitForResolveNonLazy) {
    auto journal = std::make_shared<Journal>();
    auto container = WithJournal(journal);
    // Without an Install around it, nothing triggers the eager pass, so the object is not made
    // until ResolveNonLazy is called.
    container->Bind<First>().AsSingle().NonLazy();
    EXPECT_TRUE(journal->entries.empty());
    container->ResolveNonLazy();
    EXPECT_EQ(journal->entries, std::vector<std::string>{"make First"});
}

TEST(ContainerTest, ChildFallsBackToParentAndShadowsIt) {
    auto parent = std::make_shared<Container>();
    parent->Bind<TrackService>().As<ITrackService>().AsSingle();
    parent->Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    parent->Bind<AirplaneService>().AsSingle();
    auto child = std::make_shared<Container>(parent);
    // Shadows the parent's loop for requests that start in the child; the parent and what it
    // builds keep their own.
    child->Bind<GameLoopService>().As<IGameLoopService>().AsSingle();

    EXPECT_EQ(child->Resolve<ITrackService>(), parent->Resolve<ITrackService>());
    EXPECT_NE(child->Resolve<IGameLoopService>(), parent->Resolve<IGameLoopService>());
    // A parent binding is built in the parent, from the parent's bindings.
    EXPECT_EQ(child->Resolve<AirplaneService>()->loop, parent->Resolve<IGameLoopService>());
    // The child's own builds use the child's binding.
    EXPECT_EQ(child->Instantiate<AirplaneService>()->loop, child->Resolve<IGameLoopService>());
    // RaceState is bound in neither scope, while the child's answer for ITrackService comes from
    // its parent.
    EXPECT_FALSE(parent->HasBinding<RaceState>());
    EXPECT_TRUE(child->HasBinding<ITrackService>());
}

TEST(ContainerTest, ResolveAllListsThisScopeInBindingOrderThenTheParent) {
    auto parent = std::make_shared<Container>();
    auto fromParent = std::make_shared<AB>();
    parent->Bind<AB>().As<IA>().FromInstance(fromParent);
    Container child(parent);
    auto first = std::make_shared<AB>();
    auto second = std::make_shared<AB>();
    child.Bind<AB>().As<IA>().FromInstance(first);
    child.Bind<AB>().As<IA>().FromInstance(second);

    // The child's two bindings come first, in the order they were made, and the parent's comes
    // last. An unbound type gives an empty list and no exception.
    EXPECT_EQ(child.ResolveAll<IA>(), (std::vector<std::shared_ptr<IA>>{first, second, fromParent}));
    EXPECT_TRUE(child.ResolveAll<ITrackService>().empty());
    // Two bindings where one is asked for is an error, not a silent pick.
    EXPECT_THROW(child.Resolve<IA>(), Engine::DI::ResolveException);
}

TEST(ContainerTest, FailedResolveNamesTheWantedTypeAndTheChain) {
    Container container;
    container.Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    container.Bind<AirplaneService>().AsSingle();
    container.Bind<RaceState>().AsSingle();
    // RaceState needs AirplaneService, which needs the unbound ITrackService, so the failure
    // occurs two levels down.
    try {
        container.Resolve<RaceState>();
        FAIL() << "expected a ResolveException";
    } catch (const Engine::DI::ResolveException& error) {
        // The chain runs from the innermost type being built out to the one requested.
        EXPECT_STREQ(error.what(),
                     "Unable to resolve 'ContainerTestTypes.ITrackService' while building "
                     "'ContainerTestTypes.AirplaneService' <- 'ContainerTestTypes.RaceState'");
        EXPECT_EQ(error.WantedType(), "ContainerTestTypes.ITrackService");
        // Counts the two types under construction; the wanted type is kept apart from them.
        EXPECT_EQ(error.Chain().size(), 2u);
    }
    // A failed build leaves nothing half made: binding the missing type mends it.
    container.Bind<TrackService>().As<ITrackService>().AsSingle();
    // The same container is asked again, so the failed attempt must not have left its types marked
    // as being built or stored an incomplete singleton.
    EXPECT_NE(container.Resolve<RaceState>()->airplanes->track, nullptr);
}

TEST(ContainerTest, UnboundTopLevelRequestNamesOnlyTheType) {
    Container container;
    try {
        container.Resolve<ITrackService>();
        FAIL() << "expected a ResolveException";
    } catch (const Engine::DI::ResolveException& error) {
        // Nothing was being built, so the message has no "while building" part. TryResolve reports
        // the same missing binding as null and does not throw.
        EXPECT_STREQ(error.what(), "Unable to resolve 'ContainerTestTypes.ITrackService'");
    }
    EXPECT_EQ(container.TryResolve<ITrackService>(), nullptr);
}

TEST(ContainerTest, CircularDependencyNamesTheCycle) {
    Container container;
    container.Bind<CycleA>().AsSingle();
    container.Bind<CycleB>().AsSingle();
    try {
        container.Resolve<CycleA>();
        FAIL() << "expected a ResolveException";
    } catch (const Engine::DI::ResolveException& error) {
        // Looks for the cycle within the message, so the wording around it may change. The first
        // type is named again at the end to close the loop.
        EXPECT_NE(
            std::string(error.what())
                .find("circular dependency 'ContainerTestTypes.CycleA' -> 'ContainerTestTypes.CycleB' -> "
                      "'ContainerTestTypes.CycleA'"),
            std::string::npos)
            << error.what();
    }
}

TEST(ContainerTest, AbstractBindingWithoutInstanceOrMethodFailsClearly) {
    Container container;
    // Binding an abstract type to itself is allowed, because FromInstance or FromMethod could
    // still follow; the error comes when it is resolved.
    container.Bind<IA>();
    EXPECT_THROW(container.Resolve<IA>(), Engine::DI::ResolveException);
}

TEST(ContainerTest, NullInstanceIsABindingThatAnswersNull) {
    Container container;
    container.Bind<ITrackService>().FromInstance(nullptr);
    EXPECT_TRUE(container.HasBinding<ITrackService>());
    // Null is the bound answer here, so Resolve returns it, whereas an unbound type makes Resolve
    // throw.
    EXPECT_EQ(container.Resolve<ITrackService>(), nullptr);
}

TEST(ContainerTest, FromMethodRunsOnceForASingletonWithTheOwningScope) {
    auto parent = std::make_shared<Container>();
    int calls = 0;
    Container* seen = nullptr;
    // The request comes through the child, but the binding belongs to the parent, so the method
    // receives the parent and its single result is stored for both calls.
    parent->Bind<TrackService>().As<ITrackService>().AsSingle().FromMethod([&](Container& c) {
        ++calls;
        seen = &c;
        return std::make_shared<TrackService>();
    });
    Container child(parent);
    EXPECT_EQ(child.Resolve<ITrackService>(), child.Resolve<ITrackService>());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, parent.get());
}

TEST(ContainerTest, WithArgumentsAddsFixedRunTimeArguments) {
    Container container;
    container.Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    // The arguments are given as int then string, while the constructor takes the string first;
    // they are matched by type and not by position.
    container.Bind<Product>().WithArguments(7, std::string("wing")).AsSingle();
    auto product = container.Resolve<Product>();
    EXPECT_EQ(product->name, "wing");
    EXPECT_EQ(product->size, 7);
    EXPECT_EQ(product->loop, container.Resolve<IGameLoopService>());
}

TEST(ContainerTest, FactoryBuildsANewProductPerCallWithItsArguments) {
    auto container = std::make_shared<Container>();
    container->Bind<GameLoopService>().As<IGameLoopService>().AsSingle();
    container->BindFactory<Product, std::string, int>();
    // Consumer is not bound; Instantiate builds it and passes in the factory that BindFactory
    // registered.
    auto consumer = container->Instantiate<Consumer>();

    auto small = consumer->factory->Create("small", 1);
    auto large = consumer->factory->Create("large", 9);
    EXPECT_NE(small, large);
    EXPECT_EQ(small->name, "small");
    EXPECT_EQ(large->size, 9);
    EXPECT_EQ(large->loop, container->Resolve<IGameLoopService>());
    // The factory itself is shared, although each Create call gives a new product.
    EXPECT_EQ(container->Resolve<Consumer::Factory>(), consumer->factory);

    container->Dispose();
    // The consumer keeps the factory alive after the container is disposed, so a late call must
    // fail with an exception and not build from a closed scope.
    EXPECT_THROW(consumer->factory->Create("late", 0), Engine::InvalidOperationException);
}

TEST(ContainerTest, FactoryCanBeReplacedByAFake) {
    // Overrides Create, so products can be made without a container and without a loop service
    // bound.
    struct FakeFactory : Consumer::Factory {
        std::shared_ptr<Product> Create(std::string name, int size) override {
            return std::make_shared<Product>(name + "-fake", nullptr, size);
        }
    };
    Container container;
    container.Bind<Consumer::Factory>().FromInstance(std::make_shared<FakeFactory>());
    EXPECT_EQ(container.Instantiate<Consumer>()->factory->Create("x", 1)->name, "x-fake");
}

TEST(ContainerTest, DisposeRunsInReverseOrderOfCreation) {
    auto journal = std::make_shared<Journal>();
    {
        auto container = WithJournal(journal);
        container->Bind<First>().AsSingle();
        container->Bind<Second>().AsSingle();
        container->Bind<Third>().AsSingle();
        container->Resolve<First>();
        container->Resolve<Third>();  // makes Second, then Third
        // Resolved after the others, so it is disposed first. It also shows that having a Dispose
        // method is enough for an object that the container makes.
        container->Bind<PlainDisposable>().AsSingle();
        container->Resolve<PlainDisposable>();
        container->Bind<AB>().As<IA>();  // transient objects are not the scope's
        container->Resolve<IA>();
        // Drops the "make" entries so that the comparison sees disposals alone.
        journal->entries.clear();
    }  // the destructor disposes
    // Going backwards disposes Third before the Second it holds, so an object can still use its
    // dependencies in its own Dispose.
    EXPECT_EQ(journal->entries, (std::vector<std::string>{"dispose plain", "dispose Third", "dispose Second",
                                                          "dispose First"}));
}

TEST(ContainerTest, InstancesAreDisposedOnlyWhenBoundAsDisposable) {
    auto journal = std::make_shared<Journal>();
    auto container = WithJournal(journal);
    auto kept = std::make_shared<First>(journal);
    auto handed = std::make_shared<Second>(journal);
    // An instance made elsewhere stays the caller's, even though its type has a Dispose method.
    // Naming IDisposable in As, as the next binding does, hands the disposal to the container.
    container->Bind<First>().FromInstance(kept);
    container->Bind<Second>().As<Second, Engine::IDisposable>().FromInstance(handed);
    auto transient = container->Instantiate<Third>();  // Instantiate results are the caller's
    journal->entries.clear();

    container->Dispose();
    EXPECT_EQ(journal->entries, std::vector<std::string>{"dispose Second"});
    container->Dispose();  // a second call does nothing
    EXPECT_EQ(journal->entries.size(), 1u);
    // A disposed container refuses requests, even for an instance that it did not dispose.
    EXPECT_THROW(container->Resolve<First>(), Engine::InvalidOperationException);
}

TEST(ContainerTest, ThrowingDisposeIsLoggedAndTheOthersStillRun) {
    Testing::ConsoleCapture console;
    auto journal = std::make_shared<Journal>();
    auto container = WithJournal(journal);
    container->Bind<First>().AsSingle().NonLazy();
    // Made after First, so it is disposed before it. The entry from First therefore proves that
    // the loop went on past the exception.
    container->Bind<ThrowingDispose>().AsSingle().NonLazy();
    container->ResolveNonLazy();
    journal->entries.clear();

    container->Dispose();
    EXPECT_EQ(journal->entries, std::vector<std::string>{"dispose First"});
    EXPECT_TRUE(console.Contains(Engine::LogType::Exception, "dispose failed"));
}

TEST(ContainerTest, UnbindAndRebindReplaceABinding) {
    Container container;
    container.Bind<AB>().As<IA>().AsSingle();
    auto before = container.Resolve<IA>();
    // Returns whether there was something to remove, so the second call gives false.
    EXPECT_TRUE(container.Unbind<IA>());
    EXPECT_FALSE(container.Unbind<IA>());
    EXPECT_EQ(container.TryResolve<IA>(), nullptr);

    container.Bind<TrackService>().As<ITrackService>().AsSingle();
    auto first = container.Resolve<ITrackService>();
    // A second Bind would leave two bindings and make Resolve throw; Rebind removes the old one
    // first. The test still holds the earlier object, so the new one cannot share its address.
    container.Rebind<ITrackService>().FromInstance(std::make_shared<TrackService>());
    EXPECT_NE(container.Resolve<ITrackService>(), first);
}

}  // namespace
