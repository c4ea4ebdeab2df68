/*
 * Runs the pool on a recording prototype provider and a hand-driven clock, so that each step of
 * warming, handing out, returning and releasing can be observed. A prototype has to be cached, by
 * GetAsync, CacheAssetPrototypesAsync or PreWarmPoolAsync, before the plain Get can clone it; idle
 * instances wait under the stash object. Warming spreads its work over frames by reading the clock
 * and keeps the pool Busy meanwhile, which closes some of its calls. Releasing destroys idle
 * instances and gives a key back to the provider once the pool has no instance of it left.
 */
#include "framework/pooling/Runtime/SceneObjectsPool.h"

#include <gtest/gtest.h>

#include "engine/Loop/Application.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneManager.h"
#include "framework/pooling/Runtime/DefaultImplementaitons/DefaultSceneObjectFactory.h"
#include "framework/pooling/Runtime/Exceptions/PoolInvalidAccess.h"
#include "framework/pooling/Runtime/Exceptions/PoolPrototypeNotCachedException.h"
#include "framework/pooling/Runtime/Exceptions/PoolPrototypeProviderException.h"
#include "framework/pooling/Runtime/Exceptions/PoolReleasingException.h"
#include "framework/pooling/Runtime/Exceptions/PoolWarmingException.h"
#include "tests/support/TestEngine.h"

namespace PoolTests {
namespace {

using Engine::SceneObject;
using KalvoraGames::Pooling::EReturnToPoolResult;
using KalvoraGames::Pooling::KeyCapacityPair;
using KalvoraGames::Pooling::PoolWarmingParameters;
using KalvoraGames::Pooling::SceneObjectsPool;

// An exception_ptr can't be read directly, so it is rethrown and caught to get at its text. Null
// is handled first because rethrowing a null pointer is undefined behaviour.
std::string MessageOf(const std::exception_ptr& error) {
    if (!error) {
        return "(none)";
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    }
}

// Prototypes by key (a key mapped to null gives null); records releases.
class RecordingProvider : public KalvoraGames::Pooling::IPrototypeProvider<SceneObject> {
public:
    Engine::Task<std::shared_ptr<SceneObject>> Get(std::string key) override {
        // Counted before the lookup, so a fetch that throws for an unknown key counts as well.
        ++gets;
        co_return prototypes.at(key);
    }
    void Release(const std::string& key) override { released.push_back(key); }

    std::unordered_map<std::string, std::shared_ptr<SceneObject>> prototypes;
    std::vector<std::string> released;
    int gets = 0;
};

class Progress : public KalvoraGames::Base::IProgress<float> {
public:
    void Report(float value) override { values.push_back(value); }
    std::vector<float> values;
};

// Keys go in by list order, which is the order warming follows, and a repeated key is summed by
// Add. The default of 10 is also the table's own default.
PoolWarmingParameters Counts(std::initializer_list<std::pair<std::string, int>> counts, int maxMillis = 10) {
    PoolWarmingParameters parameters;
    for (const auto& [key, count] : counts) {
        parameters.Add(key, count);
    }
    parameters.MaxMillisToYieldPreWarm = maxMillis;
    return parameters;
}

class SceneObjectsPoolTest : public ::testing::Test {
protected:
    SceneObjectsPoolTest() {
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::CreateScene("Level"));
        auto holder = SceneObject::Create("Prototypes");
        holder->SetActive(false);
        for (const char* key : {"a", "b", "c"}) {
            provider->prototypes[key] =
                SceneObject::Create(std::string("Proto_") + key, &holder->transform());
        }
        provider->prototypes["null"] = nullptr;
        stash = SceneObject::Create("Stash");
        // Every reading of the clock moves it on by `tick` milliseconds.
        pool = std::make_shared<SceneObjectsPool>(
            provider, std::make_shared<KalvoraGames::Pooling::DefaultSceneObjectFactory>(),
            stash->transform(), [this] { return now += tick; });
    }

    // Gives 0 both for a key with nothing idle and for a key the pool doesn't know; a test that
    // must tell them apart has to look at the statistic itself.
    std::size_t Idle(const std::string& key) const {
        for (const auto& pair : pool->PoolInfo().AvailableObjectsStatistic) {
            if (pair.Key == key) {
                return static_cast<std::size_t>(pair.Capacity);
            }
        }
        return 0;
    }

    // Declared first, so it is built before the scene objects and the pool and destroyed after
    // those members.
    Testing::TestEngine engine;
    std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
    std::shared_ptr<SceneObject> stash;
    std::shared_ptr<SceneObjectsPool> pool;
    std::int64_t now = 0;
    // At 0 the clock stands still, so the time budget is never spent and a warm-up ends within the
    // call that starts it. Tests that need several frames set it before warming.
    std::int64_t tick = 0;
};

TEST_F(SceneObjectsPoolTest, OnlyTheAsynchronousGetFetchesAnUncachedPrototype) {
    EXPECT_FALSE(stash->activeSelf());
    EXPECT_THROW(pool->Get("a"), KalvoraGames::Pooling::PoolPrototypeNotCachedException);
    auto task = pool->GetAsync("a");
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    auto instance = task.GetResult();
    EXPECT_EQ(instance->name(), "Proto_a(Clone)");
    EXPECT_EQ(instance->transform().parent(), &stash->transform());  // handed out where it lies
    EXPECT_EQ(pool->GetAssetPrototype("a"), provider->prototypes["a"]);
    // The first instance is still handed out, so this makes a second clone from the cached
    // prototype without asking the provider again, which is why gets stays at 1.
    EXPECT_NE(pool->Get("a"), instance);
    EXPECT_EQ(provider->gets, 1);
}

TEST_F(SceneObjectsPoolTest, ReturnedInstancesComeBackLastInFirstOut) {
    pool->CacheAssetPrototypesAsync({"a"}).GetResult();
    auto first = pool->Get("a");
    auto second = pool->Get("a");
    // Moved out of the stash first, so that the parent check below proves that returning puts it
    // back.
    second->transform().SetParent(nullptr);
    EXPECT_EQ(pool->TryReturnToPool(first), EReturnToPoolResult::Ok);
    EXPECT_EQ(pool->TryReturnToPool(second), EReturnToPoolResult::Ok);
    EXPECT_EQ(second->transform().parent(), &stash->transform());
    // Once returned, the instance no longer counts as handed out. A second return is refused like
    // a foreign object and can't put it on the stack twice.
    EXPECT_EQ(pool->TryReturnToPool(second), EReturnToPoolResult::FailedPoolIsNotOwner);
    EXPECT_EQ(pool->TryReturnToPool(SceneObject::Create("Stranger")),
              EReturnToPoolResult::FailedPoolIsNotOwner);
    EXPECT_EQ(pool->Get("a"), second);
    EXPECT_EQ(pool->Get("a"), first);
}

TEST_F(SceneObjectsPoolTest, PoolInfoCountsIdleAndHandedOutInstancesByKey) {
    pool->PreWarmPoolAsync(Counts({{"b", 2}, {"a", 1}})).GetResult();
    auto b = pool->Get("b");
    auto a = pool->Get("a");
    auto b2 = pool->Get("b");
    auto info = pool->PoolInfo();
    // A known key with nothing idle is still listed with 0.
    EXPECT_EQ(info.AvailableObjectsStatistic, (std::vector<KeyCapacityPair>{{"b", 0}, {"a", 0}}));
    EXPECT_EQ(info.TrackedObjectsStatistic, (std::vector<KeyCapacityPair>{{"b", 2}, {"a", 1}}));
}

TEST_F(SceneObjectsPoolTest, PreWarmReportsEachNewInstanceAndCachesEveryPrototype) {
    auto progress = std::make_shared<Progress>();
    pool->PreWarmPoolAsync(Counts({{"a", 3}, {"b", 2}}), progress).GetResult();
    std::vector<float> expected;
    float value = 0.0f;
    // Built by repeated addition and not as i * 0.2f, because the comparison is exact and the two
    // can round differently. Three a and two b give five steps of 0.2, and a closing 1.0 follows.
    for (int i = 0; i < 5; ++i) {
        expected.push_back(value += 0.2f);
    }
    expected.push_back(1.0f);
    EXPECT_EQ(progress->values, expected);
    EXPECT_EQ(Idle("a"), 3u);
    EXPECT_EQ(Idle("b"), 2u);

    auto again = std::make_shared<Progress>();
    // Counts are a target, not an addition: three a are already idle, so nothing is created and
    // only the closing 1.0 is reported. A count of 0 still fetches the prototype.
    pool->PreWarmPoolAsync(Counts({{"a", 3}, {"c", 0}}), again).GetResult();
    EXPECT_EQ(again->values, (std::vector<float>{1.0f}));
    EXPECT_NE(pool->GetAssetPrototype("c"), nullptr);
}

TEST_F(SceneObjectsPoolTest, PreWarmYieldsAFrameOnceItsTimeBudgetIsSpent) {
    tick = 4;  // the third instance passes the 10 ms budget
    auto task = pool->PreWarmPoolAsync(Counts({{"a", 7}}));
    EXPECT_EQ(Idle("a"), 3u);
    EXPECT_EQ(pool->State(), SceneObjectsPool::EState::Busy);
    engine.RunFrames(1);
    // The budget starts anew each frame, so the seven instances arrive as 3, 3 and 1.
    EXPECT_EQ(Idle("a"), 6u);
    engine.RunFrames(1);
    EXPECT_EQ(Idle("a"), 7u);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(pool->State(), SceneObjectsPool::EState::Ready);
}

TEST_F(SceneObjectsPoolTest, WhileBusyOnlyGettingAndReturningAreServed) {
    tick = 20;  // a frame per instance
    pool->CacheAssetPrototypesAsync({"b"}).GetResult();
    auto handedOut = pool->Get("b");
    auto task = pool->PreWarmPoolAsync(Counts({{"a", 3}}));
    ASSERT_EQ(pool->State(), SceneObjectsPool::EState::Busy);

    const std::string busy = "Pool is not ready: Busy. Pool acces is forbiden.";
    // PreWarmPoolAsync reports the refusal through its task, whereas ReleasePool and Dispose throw
    // at the call.
    EXPECT_EQ(MessageOf(pool->PreWarmPoolAsync(Counts({{"a", 1}})).Exception()), busy);
    EXPECT_THROW(pool->ReleasePool(Counts({{"a", 1}})), KalvoraGames::Pooling::PoolInvalidAccess);
    EXPECT_THROW(pool->Dispose(), KalvoraGames::Pooling::PoolInvalidAccess);
    // An empty list asks for no work and so succeeds even while Busy; a list with a key is
    // refused.
    EXPECT_TRUE(pool->CacheAssetPrototypesAsync({}).IsCompletedSuccessfully());
    EXPECT_NE(MessageOf(pool->CacheAssetPrototypesAsync({"c"}).Exception()).find("Busy"), std::string::npos);

    // Nothing handed out or given back during the warm-up is stranded.
    auto taken = pool->Get("a");
    EXPECT_EQ(pool->TryReturnToPool(handedOut), EReturnToPoolResult::Ok);
    engine.RunFrames(5);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    // Taking an instance during the warm-up doesn't shorten its result: it still ends with 3 idle
    // besides the taken one, so returning that one makes 4.
    EXPECT_EQ(Idle("a"), 3u);
    EXPECT_EQ(Idle("b"), 1u);
    // Here b is left out and not shown with 0, because its only instance came back; the list of
    // idle counts does keep such keys.
    EXPECT_EQ(pool->PoolInfo().TrackedObjectsStatistic, (std::vector<KeyCapacityPair>{{"a", 1}}));
    EXPECT_EQ(pool->TryReturnToPool(taken), EReturnToPoolResult::Ok);
    EXPECT_EQ(Idle("a"), 4u);
}

TEST_F(SceneObjectsPoolTest, AFailingProviderFailsThePreWarmNamingTheKey) {
    // Keys are warmed in order: a is done when null fails, and c is not reached. That is why a can
    // be had afterwards while c has no cached prototype.
    auto task = pool->PreWarmPoolAsync(Counts({{"a", 1}, {"null", 1}, {"c", 1}}));
    ASSERT_TRUE(task.IsFaulted());
    try {
        std::rethrow_exception(task.Exception());
    } catch (const KalvoraGames::Pooling::PoolWarmingException& error) {
        EXPECT_STREQ(error.what(), "Exception while worming key: null.");
        EXPECT_EQ(MessageOf(error.InnerException()),
                  "Prototype provider was called with key: null and returned null.");
    }
    // A failed warm-up has to leave Busy too, or releasing and disposing would be refused from
    // then on.
    EXPECT_EQ(pool->State(), SceneObjectsPool::EState::Ready);
    EXPECT_NE(pool->Get("a"), nullptr);
    EXPECT_THROW(pool->Get("c"), KalvoraGames::Pooling::PoolPrototypeNotCachedException);
}

TEST_F(SceneObjectsPoolTest, APreWarmEndsWhenTheApplicationQuits) {
    tick = 20;
    auto task = pool->PreWarmPoolAsync(Counts({{"a", 10}}));
    engine.RunFrames(1);
    EXPECT_TRUE(Engine::Application::Quit());
    EXPECT_TRUE(pool->IsQuitting());
    engine.RunFrames(3);
    // Quitting cuts the warm-up short without an error, so the task counts as successful although
    // fewer than 10 instances exist.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(pool->State(), SceneObjectsPool::EState::Ready);
    EXPECT_LT(Idle("a"), 10u);

    // Returned instances are left where they are from now on.
    auto instance = pool->Get("a");
    instance->transform().SetParent(nullptr);
    // Read after Get, which may itself lower the count. The return below is accepted with Ok but
    // neither stacks nor moves the object.
    std::size_t idle = Idle("a");
    EXPECT_EQ(pool->TryReturnToPool(instance), EReturnToPoolResult::Ok);
    EXPECT_EQ(Idle("a"), idle);
    EXPECT_EQ(instance->transform().parent(), nullptr);
}

TEST_F(SceneObjectsPoolTest, ReleasingByCountsDestroysAtMostThatMany) {
    pool->PreWarmPoolAsync(Counts({{"a", 5}})).GetResult();
    pool->ReleasePool(Counts({{"a", 2}}));
    EXPECT_EQ(Idle("a"), 3u);
    pool->ReleasePool(Counts({{"a", 0}}));
    EXPECT_EQ(Idle("a"), 3u);
    // Asking for more than there are is no error: the 3 left are destroyed and, as none is handed
    // out, the key is given back to the provider.
    pool->ReleasePool(Counts({{"a", 10}}));
    EXPECT_TRUE(pool->PoolInfo().AvailableObjectsStatistic.empty());  // forgotten
    EXPECT_EQ(provider->released, (std::vector<std::string>{"a"}));
    EXPECT_THROW(pool->Get("a"), KalvoraGames::Pooling::PoolPrototypeNotCachedException);
    try {
        pool->ReleasePool(Counts({{"zzz", 1}}));
        FAIL() << "no error";
    } catch (const KalvoraGames::Pooling::PoolReleasingException& error) {
        EXPECT_STREQ(error.what(), "Key: zzz, was not presented in pool.");
        EXPECT_NE(error.InnerException(), nullptr);
    }
}

TEST_F(SceneObjectsPoolTest, ReleasingByKeysKeepsKeysWithInstancesHandedOut) {
    pool->PreWarmPoolAsync(Counts({{"a", 3}, {"b", 1}})).GetResult();
    auto handedOut = pool->Get("a");
    // The type is written out to choose the overload that takes keys. Two of the three instances
    // are idle and go; the third is handed out, so the key and its prototype stay.
    pool->ReleasePool(std::vector<std::string>{"a"});
    EXPECT_EQ(Idle("a"), 0u);
    EXPECT_TRUE(provider->released.empty());
    engine.RunFrames(1);  // the destroys take place
    // The released instances must have left the idle stack, or a destroyed one would be handed out
    // here.
    auto fresh = pool->Get("a");
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_NE(fresh, handedOut);

    pool->ReleasePool(std::nullopt);  // every key
    // Two instances of a are still out, handedOut and fresh, so only b is given back.
    EXPECT_EQ(provider->released, (std::vector<std::string>{"b"}));
    EXPECT_THROW(pool->ReleasePool(std::vector<std::string>{"b"}),
                 KalvoraGames::Pooling::PoolReleasingException);
}

TEST_F(SceneObjectsPoolTest, DisposeReleasesEveryKeyOnce) {
    // A key named twice in one request is cached once, and so is released once.
    pool->CacheAssetPrototypesAsync({"a", "a"}).GetResult();
    pool->Dispose();
    EXPECT_EQ(provider->released, (std::vector<std::string>{"a"}));
    try {
        pool->Dispose();
        FAIL() << "no error";
    } catch (const KalvoraGames::Pooling::PoolInvalidAccess& error) {
        EXPECT_STREQ(error.what(), "Pool is not ready: Disposed. Pool acces is forbiden.");
    }
    // Get is served while Busy but not after disposal.
    EXPECT_THROW(pool->Get("a"), KalvoraGames::Pooling::PoolInvalidAccess);
}

}  // namespace
}  // namespace PoolTests
