/*
 * Checks that a provider built on a shared dictionary answers from the dictionary's current
 * contents with an already completed task, and throws for an absent key while Get is being called.
 */
#include "framework/pooling/Runtime/DefaultImplementaitons/DictionaryPrototypeProvider.h"

#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace PoolTests {
namespace {

using Provider = KalvoraGames::Pooling::DictionaryPrototypeProvider<Engine::SceneObject>;

TEST(DictionaryPrototypeProviderTest, ServesTheSharedDictionaryAndRefusesAbsentKeysAtTheCall) {
    Testing::TestEngine engine;
    auto prototypes = std::make_shared<Provider::Map>();
    Provider provider(prototypes);
    auto late = Engine::SceneObject::Create("Late");
    (*prototypes)["late"] = late;  // kept, not copied: later entries show
    auto task = provider.Get("late");
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), late);
    try {
        (void)provider.Get("missing");
        // Nothing awaits or reads a task here, so an error that was only stored in the returned
        // task would run on to this failure.
        FAIL() << "no error";
    } catch (const KalvoraGames::Pooling::PoolKeyNotResolvedException& error) {
        EXPECT_STREQ(error.what(), "Can't resolve key: missing.");
        EXPECT_NE(error.InnerException(), nullptr);
    }
}

}  // namespace
}  // namespace PoolTests
