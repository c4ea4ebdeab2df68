/*
 * Checks when a reactive property raises its two events, with which values and in which order. A
 * set stores the value, then raises the plain event, then the extended one that also carries the
 * old value. The tests vary the dispatch mode and the kind of value, and let handlers set again,
 * attach others or throw in the middle of a raise. Others cover detaching by equality, the default
 * value and the text form.
 */
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Math/Vector3.h"

namespace KalvoraGames::ReactiveTypes {
namespace {

// Records both events of a property as text: "V<new>" and "E<old>,<new>".
template <class T>
struct EventLog {
    // Both handlers capture this, so the log must stay in place while the property is being set. A
    // set from 0 to 5 is recorded as "V5", then "E0,5".
    explicit EventLog(ReactiveProperty<T>& property) {
        property.OnValueChanged() += [this](const T& value) { lines.push_back("V" + Text(value)); };
        property.OnValueChangedExtended() += [this](const T& oldValue, const T& newValue) {
            lines.push_back("E" + Text(oldValue) + "," + Text(newValue));
        };
    }
    static std::string Text(const T& value) { return ReactiveValueTraits<T>::ToText(value); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST(ReactivePropertyTest, NewPropertyHoldsTheDefaultAndRaisesNothing) {
    ReactiveProperty<int> number;
    ReactiveProperty<Engine::Vector3> vector;
    ReactiveProperty<std::shared_ptr<int>> object;
    EXPECT_EQ(number.Value(), 0);
    EXPECT_TRUE(vector.Value().Equals(Engine::Vector3::zero()));
    EXPECT_EQ(object.Value(), nullptr);
    EXPECT_EQ(ReactiveProperty<int>(7).Value(), 7);
}

TEST(ReactivePropertyTest, SetsNotifyByDispatchMode) {
    struct Case {
        TypeDispatchEventMode mode;
        std::vector<int> sets;
        Lines expected;
    };
    // Each property starts at 0. In ValueChange mode a set equal to the stored value is silent, so
    // {0} gives nothing and {5, 5} reports once. In Always mode equal sets report too, even with
    // old and new the same, as in "E0,0".
    const std::vector<Case> cases = {
        {TypeDispatchEventMode::ValueChange, {0}, {}},
        {TypeDispatchEventMode::ValueChange, {5, 5}, {"V5", "E0,5"}},
        {TypeDispatchEventMode::ValueChange, {5, 6}, {"V5", "E0,5", "V6", "E5,6"}},
        {TypeDispatchEventMode::Always, {0}, {"V0", "E0,0"}},
        {TypeDispatchEventMode::Always, {3, 3}, {"V3", "E0,3", "V3", "E3,3"}},
    };
    for (const auto& c : cases) {
        ReactiveProperty<int> property(c.mode);
        EventLog<int> log(property);
        for (int value : c.sets) {
            property.SetValue(value);
        }
        EXPECT_EQ(log.lines, c.expected)
            << "mode " << static_cast<int>(c.mode) << ", " << c.sets.size() << " sets";
    }
}

TEST(ReactivePropertyTest, EqualityFollowsTheValueKind) {
    // NaN is unequal to itself under the built-in ==, so a property relying on that operator would
    // raise on every set of NaN.
    const float nan = std::numeric_limits<float>::quiet_NaN();

    ReactiveProperty<float> floatProperty(nan);
    EventLog<float> floatLog(floatProperty);
    floatProperty.SetValue(nan);
    EXPECT_TRUE(floatLog.lines.empty()) << "NaN equals NaN for floats";

    ReactiveProperty<std::shared_ptr<int>> objectProperty;
    int changes = 0;
    objectProperty.OnValueChangedExtended() += [&](const auto&, const auto&) { ++changes; };
    objectProperty.SetValue(nullptr);
    EXPECT_EQ(changes, 1) << "a missing object is never equal, even to another missing one";
    auto object = std::make_shared<int>(1);
    // Null to object is the second change; setting the same object again adds none, since a
    // present object does equal itself.
    objectProperty.SetValue(object);
    objectProperty.SetValue(object);
    EXPECT_EQ(changes, 2);

    const Engine::Vector3 start{1.0f, 2.0f, 3.0f};
    ReactiveProperty<Engine::Vector3> vectorProperty(start);
    int vectorChanges = 0;
    vectorProperty.OnValueChanged() += [&](const Engine::Vector3&) { ++vectorChanges; };
    vectorProperty.SetValue(start);
    // Engine::Vector3's == is approximate; the property compares exactly.
    vectorProperty.SetValue({std::nextafter(1.0f, 2.0f), 2.0f, 3.0f});
    // Unlike a lone float, a vector with a NaN component is not equal to itself, so both of these
    // sets count. With the one-step nextafter change before them that makes three, while setting
    // the start value raised nothing.
    vectorProperty.SetValue({nan, 0.0f, 0.0f});
    vectorProperty.SetValue({nan, 0.0f, 0.0f});
    EXPECT_EQ(vectorChanges, 3);
}

// Setting 1 calls the first handler, which sets 2. That inner set runs through all handlers up to
// "extended 1,2" before the outer raise resumes with "second 1" and "extended 0,1". The last
// values announced are thus older than the stored 2, so a handler that needs the current value
// must read it from the property.
TEST(ReactivePropertyTest, NestedSetRunsCompletelyAndOuterRaiseKeepsOuterValues) {
    ReactiveProperty<int> property;
    Lines lines;
    property.OnValueChanged() += [&](const int& value) {
        lines.push_back("first " + std::to_string(value));
        if (value == 1) {
            property.SetValue(2);
        }
    };
    property.OnValueChanged() +=
        [&](const int& value) { lines.push_back("second " + std::to_string(value)); };
    property.OnValueChangedExtended() += [&](const int& oldValue, const int& newValue) {
        lines.push_back("extended " + std::to_string(oldValue) + "," + std::to_string(newValue));
    };

    property.SetValue(1);

    EXPECT_EQ(lines, (Lines{"first 1", "first 2", "second 2", "extended 1,2", "second 1", "extended 0,1"}));
    EXPECT_EQ(property.Value(), 2);
}

TEST(ReactivePropertyTest, ExtendedHandlerAttachedDuringValueChangedRunsInTheSameSet) {
    ReactiveProperty<int> property;
    int extendedCalls = 0;
    // The extended event looks up its handlers only once the plain event has finished, so one
    // attached here is still called in the same set.
    property.OnValueChanged() += [&](const int&) {
        property.OnValueChangedExtended() += [&](const int&, const int&) { ++extendedCalls; };
    };
    property.SetValue(1);
    EXPECT_EQ(extendedCalls, 1);
}

TEST(ReactivePropertyTest, FailingHandlerKeepsTheValueAndSkipsTheRest) {
    ReactiveProperty<int> property;
    bool laterCalled = false;
    bool extendedCalled = false;
    property.OnValueChanged() += [](const int&) { throw std::runtime_error("handler failed"); };
    property.OnValueChanged() += [&](const int&) { laterCalled = true; };
    property.OnValueChangedExtended() += [&](const int&, const int&) { extendedCalled = true; };

    // The value is stored before any handler runs and is not rolled back. The exception leaves
    // SetValue and skips both the later plain handler and the extended event.
    EXPECT_THROW(property.SetValue(4), std::runtime_error);
    EXPECT_EQ(property.Value(), 4);
    EXPECT_FALSE(laterCalled);
    EXPECT_FALSE(extendedCalled);
}

TEST(ReactivePropertyTest, DetachRemovesTheMostRecentEqualHandlerOnly) {
    ReactiveProperty<int> property;
    Lines lines;
    struct Listener {
        Lines* lines;
        void OnValue(const int& value) { lines->push_back("member " + std::to_string(value)); }
    } listener{&lines};
    // From binds the method to this listener by pointer, so two actions built from the same method
    // and object compare equal.
    auto member = Action<const int&>::From<&Listener::OnValue>(&listener);
    Action<const int&> lambda = [&](const int& value) { lines.push_back("lambda " + std::to_string(value)); };

    property.OnValueChanged() += member;
    property.OnValueChanged() += lambda;
    property.OnValueChanged() += member;
    // A handler built the same way again is equal; an empty one is ignored.
    property.OnValueChanged() -= Action<const int&>::From<&Listener::OnValue>(&listener);
    property.OnValueChanged() -= Action<const int&>{};
    property.SetValue(1);

    // The order attached was member, lambda, member. Taking away the last member leaves member,
    // lambda; taking the first would have left lambda, member.
    EXPECT_EQ(lines, (Lines{"member 1", "lambda 1"}));
}

TEST(ReactivePropertyTest, ToStringShowsTheValueOrNullValue) {
    EXPECT_EQ(ReactiveProperty<int>(12).ToString(), "12");
    // A null pointer is shown as fixed text and is not dereferenced.
    EXPECT_EQ(ReactiveProperty<std::shared_ptr<int>>().ToString(), "NULL value");
}

}  // namespace
}  // namespace KalvoraGames::ReactiveTypes
