/*
 * Checks the life of subscriptions: attaching a handler to a reactive source, optionally calling
 * it at once, and detaching it through Dispose. Most of the tests use a property; one attaches the
 * same counting handler to a property, a dictionary and a list. The others cover repeated
 * disposal, disposal during a raise, a handler that throws, a source that dies first, and
 * subscriptions created directly from an undo action or a listener event.
 */
#include "foundation/ReactiveTypes/Runtime/Extensions/ReactiveTypesExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/ReactiveTypes/Runtime/Types/ReactiveDictionary.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveList.h"
#include "foundation/ReactiveTypes/Runtime/Types/ReactiveProperty.h"

namespace KalvoraGames::ReactiveTypes {
namespace {

using Ext = ReactiveTypesExtension;

TEST(ReactiveTypesExtensionTest, ValueSubscriptionCallsAtOnceOnlyWhenAsked) {
    ReactiveProperty<int> property(3);
    std::vector<int> withInvoke;
    std::vector<int> withoutInvoke;
    // With true the handler gets the current value 3 before the call returns; with false it first
    // hears the next change, 4. Once a is disposed, 5 reaches only the other handler.
    auto a = Ext::SubscribeOnValueChanged(
        property, [&](const int& v) { withInvoke.push_back(v); }, true);
    auto b = Ext::SubscribeOnValueChanged(
        property, [&](const int& v) { withoutInvoke.push_back(v); }, false);
    EXPECT_EQ(withInvoke, (std::vector<int>{3}));
    EXPECT_TRUE(withoutInvoke.empty());

    property.SetValue(4);
    a->Dispose();
    property.SetValue(5);
    EXPECT_EQ(withInvoke, (std::vector<int>{3, 4}));
    EXPECT_EQ(withoutInvoke, (std::vector<int>{4, 5}));
}

TEST(ReactiveTypesExtensionTest, EmptyHandlerAttachesNothing) {
    ReactiveProperty<int> property;
    // An empty handler is accepted even with the immediate call requested. The caller still gets a
    // subscription object that can be disposed as usual.
    auto subscription = Ext::SubscribeOnValueChanged(property, Action<const int&>{}, true);
    EXPECT_EQ(property.OnValueChanged().HandlerCount(), 0u);
    subscription->Dispose();
    property.SetValue(1);
}

TEST(ReactiveTypesExtensionTest, OtherOperationsWaitForTheNextRaise) {
    ReactiveProperty<int> property;
    ReactiveDictionary<int, int> dictionary;
    ReactiveList<int> list;
    int calls = 0;
    // The generic parameter pack lets one lambda fit handlers with one argument and the extended
    // handler with two.
    auto count = [&](const auto&...) { ++calls; };
    std::vector<std::shared_ptr<IDisposable>> subscriptions = {
        Ext::SubscribeOnValueChangedExtended(property, count),
        Ext::SubscribeOnAddItem(dictionary, count),
        Ext::SubscribeOnRemoveItem(dictionary, count),
        Ext::SubscribeOnElementChange(dictionary, count),
        Ext::SubscribeOnClear(dictionary, count),
        Ext::SubscribeOnAddItem(list, count),
        Ext::SubscribeOnRemoveItem(list, count),
        Ext::SubscribeOnElementChange(list, count),
        Ext::SubscribeOnClear(list, count),
        Ext::SubscribeOnSort(list, count),
    };
    EXPECT_EQ(calls, 0);

    // The property gives 1 call and the dictionary 4, its Clear counting although it is already
    // empty. The list gives 7: two adds, one write of the same item, two moves when 2,1 is sorted,
    // one removal and one clear. Together that is 12.
    property.SetValue(1);
    dictionary.Add(1, 1);
    dictionary.Set(1, 2);
    dictionary.Remove(1);
    dictionary.Clear();
    list.Add(2);
    list.Add(1);
    list.Set(0, 2);
    list.Sort();
    list.RemoveAt(0);
    list.Clear();
    EXPECT_EQ(calls, 12);

    for (auto& subscription : subscriptions) {
        subscription->Dispose();
    }
    dictionary.Add(2, 2);
    list.Add(3);
    property.SetValue(2);
    EXPECT_EQ(calls, 12);
}

TEST(ReactiveTypesExtensionTest, RepeatedDisposeNeverTakesAnotherSubscriptionsHandler) {
    ReactiveProperty<int> property;
    int calls = 0;
    Action<const int&> handler = [&](const int&) { ++calls; };
    auto first = Ext::SubscribeOnValueChanged(property, handler, false);
    auto second = Ext::SubscribeOnValueChanged(property, handler, false);
    property.SetValue(1);
    EXPECT_EQ(calls, 2) << "the same handler twice is called twice";

    first->Dispose();
    // Both attachments are equal, so a second removal by equality would take the one owned by the
    // other subscription. A disposed subscription must therefore do nothing more.
    first->Dispose();
    property.SetValue(2);
    EXPECT_EQ(calls, 3) << "the second subscription's attachment stays";

    second->Dispose();
    property.SetValue(3);
    EXPECT_EQ(calls, 3);
}

TEST(ReactiveTypesExtensionTest, DisposingALaterHandlerDuringARaiseTakesEffectNextRaise) {
    ReactiveProperty<int> property;
    int laterCalls = 0;
    // Declared ahead of the first handler, which captures it by reference and disposes it once it
    // has been assigned.
    std::shared_ptr<IDisposable> later;
    auto first = Ext::SubscribeOnValueChanged(
        property, [&](const int&) { later->Dispose(); }, false);
    later = Ext::SubscribeOnValueChanged(
        property, [&](const int&) { ++laterCalls; }, false);
    // This raise keeps the handlers it started with, so the later one still runs although it has
    // just been disposed. The next set no longer reaches it, which leaves the count at 1.
    property.SetValue(1);
    property.SetValue(2);
    EXPECT_EQ(laterCalls, 1);
}

TEST(ReactiveTypesExtensionTest, FailingImmediateCallLeavesNothingAttached) {
    ReactiveProperty<int> property;
    EXPECT_THROW(Ext::SubscribeOnValueChanged(
                     property, [](const int&) { throw std::runtime_error("boom"); }, true),
                 std::runtime_error);
    // The throw means the caller receives no subscription, so a handler left attached could not be
    // disposed by anyone.
    EXPECT_EQ(property.OnValueChanged().HandlerCount(), 0u);
    EXPECT_NO_THROW(property.SetValue(1));
}

TEST(ReactiveTypesExtensionTest, SubscriptionMayOutliveItsSource) {
    std::shared_ptr<IDisposable> subscription;
    {
        // The property is destroyed at the end of this block while the subscription lives on, so
        // Dispose must cope with a source that is gone.
        ReactiveProperty<int> property;
        subscription = Ext::SubscribeOnValueChanged(
            property, [](const int&) {}, false);
    }
    EXPECT_NO_THROW(subscription->Dispose());
}

TEST(ReactiveTypesExtensionTest, CreateRunsItsUndoActionOnceAtDispose) {
    int undone = 0;
    auto subscription = Subscription::Create([&] { ++undone; });
    EXPECT_EQ(undone, 0);
    subscription->Dispose();
    subscription->Dispose();
    EXPECT_EQ(undone, 1);
}

TEST(ReactiveTypesExtensionTest, CreateAttachesToAnEngineEventUntilDisposed) {
    // Create needs no more from this event than AddListener and RemoveListener. The handler can be
    // a plain int because removal works by equality.
    struct FakeUiEvent {
        std::vector<int> listeners;
        void AddListener(int handler) { listeners.push_back(handler); }
        void RemoveListener(int handler) { std::erase(listeners, handler); }
    } event;
    auto subscription = Subscription::Create(event, 7);
    EXPECT_EQ(event.listeners, (std::vector<int>{7}));
    subscription->Dispose();
    EXPECT_TRUE(event.listeners.empty());
}

}  // namespace
}  // namespace KalvoraGames::ReactiveTypes
