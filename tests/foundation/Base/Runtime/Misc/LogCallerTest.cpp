/*
 * Checks that a full function signature, as compilers print it, is cut down to the bare member
 * name, without return type, scopes, template arguments, parameters or trailing notes. Each case
 * pairs a signature with the name that must remain.
 */
#include "foundation/Base/Runtime/Misc/LogCaller.h"

#include <gtest/gtest.h>

namespace {

using KalvoraGames::Base::LogCaller;

struct SignatureCase {
    const char* signature;
    const char* member;
};

class LogCallerBareMemberName : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(LogCallerBareMemberName, StripsEverythingButTheMemberName) {
    EXPECT_EQ(LogCaller::BareMemberName(GetParam().signature), GetParam().member);
}

// These cases defeat a simple search for the last :: or the first bracket. A parameter such as
// std::string has its own ::, the < and ( of operator< and operator() belong to the name, and an
// anonymous namespace brings brackets into the scope. A lambda counts as the function around it,
// so f(int) const::<lambda(int)> gives f. Text without any signature parts, such as Run, comes
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    CompilerSignatures, LogCallerBareMemberName,
    ::testing::Values(
        SignatureCase{"int main()", "main"},
        SignatureCase{"void KalvoraGames::Zelvane::GameLoopService::Subscribe(int, float)", "Subscribe"},
        SignatureCase{"A::B<T>::B() [with T = int]", "B"},
        SignatureCase{"A::B<T>::~B() [with T = int]", "~B"},
        SignatureCase{"void A::B<T>::f(T) const [with T = int]", "f"},
        SignatureCase{"A::B<int>::f(int) const::<lambda(int)>", "f"},
        SignatureCase{"A::B<int>::f(int) const::<lambda(int)>::<lambda()>", "f"},
        SignatureCase{"bool A::B<T>::operator<(const A::B<T>&) const [with T = int]", "operator<"},
        SignatureCase{"void A::B<T>::operator()(int) [with T = int]", "operator()"},
        SignatureCase{"bool A::B<T>::operator<=>(const A::B<T>&) const", "operator<=>"},
        SignatureCase{"A::B<T>::operator int() const [with T = int]", "operator int"},
        SignatureCase{"std::vector<U> A::B<T>::g(U) [with U = double; T = int]", "g"},
        SignatureCase{"std::map<int, std::pair<int, int> > ns::Make<int, 3>(int)", "Make"},
        SignatureCase{"static void (* A::B<T>::fp())(int) [with T = int]", "fp"},
        SignatureCase{"void A::{anonymous}::Q::m()", "m"},
        SignatureCase{"void A::(anonymous namespace)::Q::m()", "m"},
        SignatureCase{"Engine::Task<void> ns::Loader::LoadAsync(std::string)", "LoadAsync"},
        SignatureCase{"Run", "Run"}));

}  // namespace
