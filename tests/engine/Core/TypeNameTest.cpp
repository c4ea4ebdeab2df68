/*
 * Checks the dotted names made from C++ types, the console text of a nested exception, and when a
 * Ref tests false.
 */
#include "engine/Core/TypeName.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Console.h"
#include "engine/Core/Exception.h"
#include "engine/Core/Ref.h"
#include "tests/support/ConsoleCapture.h"

namespace KalvoraGames::Zelvane {
// The virtual destructor makes the type polymorphic, without which a base reference could not
// reveal the derived type at run time.
struct SampleService {
    virtual ~SampleService() = default;
};
struct DerivedSampleService : SampleService {};
template <class T>
struct Holder {};
}  // namespace KalvoraGames::Zelvane

namespace {

using KalvoraGames::Zelvane::SampleService;

TEST(TypeNameTest, FullAndShortNamesAreDotted) {
    EXPECT_EQ(Engine::TypeName<SampleService>(), "KalvoraGames.Zelvane.SampleService");
    EXPECT_EQ(Engine::ShortTypeName<SampleService>(), "SampleService");
    // Shortening applies to the outer name; the template argument keeps its namespace.
    EXPECT_EQ(Engine::ShortTypeName<KalvoraGames::Zelvane::Holder<SampleService>>(),
              "Holder<KalvoraGames.Zelvane.SampleService>");
}

TEST(TypeNameTest, RuntimeObjectGivesItsDynamicType) {
    KalvoraGames::Zelvane::DerivedSampleService derived;
    const SampleService& base = derived;
    EXPECT_EQ(Engine::RuntimeTypeName(base), "KalvoraGames.Zelvane.DerivedSampleService");
    EXPECT_EQ(Engine::RuntimeShortTypeName(base), "DerivedSampleService");
}

TEST(ConsoleTest, ExceptionLinesNameTypeMessageAndInnerChain) {
    Testing::ConsoleCapture capture;
    auto inner = std::make_exception_ptr(std::runtime_error("disk full"));
    Engine::Console::Exception(Engine::Exception("save failed", inner));
    // The inner exception is part of the same console line, after a newline, so the whole chain
    // counts as one entry.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].type, Engine::LogType::Exception);
    EXPECT_EQ(capture.Lines()[0].message, "Engine.Exception: save failed\n ---> std.runtime_error: disk full");
}

struct Thing : Engine::Object {};

TEST(RefTest, TestsFalseOnceDestroyedWhileMemoryIsStillHeld) {
    auto thing = std::make_shared<Thing>();
    Engine::Ref<Thing> ref(thing);
    Engine::Ref<Engine::Object> base = ref;
    EXPECT_TRUE(ref);
    EXPECT_TRUE(base);
    // The shared pointer still holds the memory here, so the mark alone turns both references
    // false, and also one made afterwards from the raw pointer.
    thing->MarkDestroyed();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_TRUE(ref == nullptr);
    Engine::Ref<Thing> fromRaw(thing.get());
    EXPECT_FALSE(fromRaw);
}

TEST(RefTest, TestsFalseOnceFreed) {
    Engine::Ref<Thing> ref;
    {
        auto thing = std::make_shared<Thing>();
        // Made from a raw pointer, yet it has to notice when the owner goes away at the closing
        // brace. A Ref that kept the object alive would still test true after it.
        ref = Engine::Ref<Thing>(thing.get());
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

}  // namespace
