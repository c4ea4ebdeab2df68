#include <gtest/gtest.h>

#include "engine/Scene/SceneObject.h"
#include "engine/UI/Button.h"
#include "foundation/ReactiveTypes/Runtime/SubscriptionHelper/Subscription.h"
#include "tests/support/TestEngine.h"

namespace KalvoraGames::ReactiveTypes {
namespace {

template <class Handler>
concept SubscribableToAClick = requires(Engine::UIEvent<>& click, Handler handler) {
    Subscription::Create(click, handler);
};

// A subscription must be able to remove what it added: an Action is, a bare lambda (which
// would make a new, unequal listener at removal) is refused at compile time.
static_assert(SubscribableToAClick<Engine::Action<>>);
static_assert(!SubscribableToAClick<decltype([] {})>);

TEST(ButtonSubscriptionTest, DisposingTheSubscriptionRemovesTheClickListener) {
    Testing::TestEngine engine;
    auto object = Engine::SceneObject::Create("Play");
    auto* button = object->AddComponent<Engine::Button>();
    int clicks = 0;
    auto subscription = Subscription::Create(button->onClick(), Engine::Action<>([&] { ++clicks; }));
    button->onClick().Invoke();
    subscription->Dispose();
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->onClick().listenerCount(), 0U);
}

}  // namespace
}  // namespace KalvoraGames::ReactiveTypes
