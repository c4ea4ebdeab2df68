/*
 * Checks when delegates compare equal and what calling them does. Delegates bound to a method or
 * free function compare by target, so two built separately can match, whereas one made from a
 * callable matches only its own copies.
 */
#include "engine/Events/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Handler = Engine::Delegate<void(const std::string&)>;

struct Listener {
    std::vector<std::string> log;
    void OnMessage(const std::string& text) { log.push_back("message " + text); }
    void OnOther(const std::string& text) { log.push_back("other " + text); }
    int Counted(const std::string& text) const { return static_cast<int>(text.size()); }
};

std::vector<std::string> gFreeLog;
void FreeHandler(const std::string& text) {
    gFreeLog.push_back(text);
}

TEST(DelegateTest, MethodDelegatesAreEqualForTheSameObjectAndMethodOnly) {
    Listener a;
    Listener b;
    EXPECT_EQ(Handler::From<&Listener::OnMessage>(a), Handler::From<&Listener::OnMessage>(&a));
    EXPECT_FALSE(Handler::From<&Listener::OnMessage>(a) == Handler::From<&Listener::OnMessage>(b));
    EXPECT_FALSE(Handler::From<&Listener::OnMessage>(a) == Handler::From<&Listener::OnOther>(a));
    EXPECT_EQ(Handler::From<&FreeHandler>(), Handler::From<&FreeHandler>());

    Handler::From<&Listener::OnMessage>(a)("hi");
    // Counted is const and returns an int; the delegate binds it through a const object and drops
    // the result to fit its void signature.
    Handler::From<&Listener::Counted>(static_cast<const Listener&>(a))("ignored result");
    Handler::From<&FreeHandler>()("free");
    EXPECT_EQ(a.log, std::vector<std::string>{"message hi"});
    EXPECT_EQ(gFreeLog, std::vector<std::string>{"free"});
}

TEST(DelegateTest, CallableDelegateEqualsOnlyItselfAndItsCopies) {
    int calls = 0;
    auto lambda = [&](const std::string&) { ++calls; };
    Handler first(lambda);
    // Wrapping the same lambda twice gives two identities. To remove a callable later, a caller
    // has to keep the delegate or a copy of it.
    Handler second(lambda);
    Handler copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_FALSE(first == second);

    copy("x");
    EXPECT_EQ(calls, 1);
    Handler empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_NO_THROW(empty("nothing happens"));
}

}  // namespace
