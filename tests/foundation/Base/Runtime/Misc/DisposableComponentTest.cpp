/*
 * Checks what disposing a component destroys: by default the whole scene object it sits on, or
 * just the component when IsOwnerOfSceneObject is false. The destruction is put off to the end of
 * the frame, so the tests run a frame before they look at what is left.
 */
#include "foundation/Base/Runtime/Misc/DisposableComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/Scene/ObjectOperations.h"
#include "engine/Scene/SceneObject.h"
#include "tests/support/TestEngine.h"

namespace {

using KalvoraGames::Base::DisposableComponent;

class Sibling : public Engine::Component {};

class DisposableComponentTest : public ::testing::Test {
protected:
    Testing::TestEngine engine;
    std::shared_ptr<Engine::SceneObject> object = Engine::SceneObject::Create("Owner");
};

TEST_F(DisposableComponentTest, DisposeDestroysTheWholeObjectByDefault) {
    auto* component = object->AddComponent<DisposableComponent>();
    // The fixture's shared_ptr keeps the memory, so this Ref shows whether the engine has
    // destroyed the object, not whether it was freed.
    Engine::Ref<Engine::SceneObject> objectRef(object);
    component->Dispose();
    EXPECT_TRUE(component->HasDisposed());
    EXPECT_TRUE(objectRef);  // deferred to the end of the frame
    engine.RunFrames(1);
    EXPECT_FALSE(objectRef);
}

TEST_F(DisposableComponentTest, DisposeOfANonOwnerTakesOnlyTheComponent) {
    auto* component = object->AddComponent<DisposableComponent>();
    object->AddComponent<Sibling>();
    component->IsOwnerOfSceneObject = false;
    Engine::Ref<DisposableComponent> componentRef(component);

    component->Dispose();
    // The first destruction is still pending here, so a repeated call must do no harm.
    component->Dispose();
    engine.RunFrames(1);

    EXPECT_FALSE(componentRef);
    EXPECT_FALSE(object->IsDestroyed());
    EXPECT_NE(object->GetComponent<Sibling>(), nullptr);
}

TEST_F(DisposableComponentTest, DisposeAfterTheEngineDestroyedItDoesNothing) {
    auto* component = object->AddComponent<DisposableComponent>();
    component->IsOwnerOfSceneObject = false;
    // Keeps the memory valid, since the raw pointer is still used after the engine has destroyed
    // the component.
    auto keepAlive = std::static_pointer_cast<Engine::Component>(component->shared_from_this());
    Engine::DestroyImmediate(static_cast<Engine::Object*>(component));
    EXPECT_TRUE(component->HasDisposed());
    // With ownership back on, a Dispose that still acted would take the whole object, which the
    // last check would notice.
    component->IsOwnerOfSceneObject = true;
    component->Dispose();
    engine.RunFrames(1);
    EXPECT_FALSE(object->IsDestroyed());
}

}  // namespace
