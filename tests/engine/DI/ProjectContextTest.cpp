/*
 * Checks the lazily built project container: installers wait for the first access, run once in
 * order, and one added later applies at once to the existing scope. The context is static, so the
 * fixture resets it before and after each test to keep scopes and installers from leaking across
 * tests.
 */
#include "engine/DI/ProjectContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::DI::Container;
using Engine::DI::ProjectContext;

class Recorder {};

class ProjectContextTest : public ::testing::Test {
protected:
    void SetUp() override { ProjectContext::Reset(); }
    void TearDown() override { ProjectContext::Reset(); }
};

TEST_F(ProjectContextTest, IsCreatedOnFirstAccessByItsInstallersInOrder) {
    std::vector<std::string> calls;
    // These installers refer to the local calls, which is gone by TearDown, so Reset has to drop
    // them without running them.
    ProjectContext::AddInstaller([&](Container&) { calls.push_back("first"); });
    ProjectContext::AddInstaller([&](Container& c) {
        calls.push_back("second");
        c.Bind<Recorder>().AsSingle();
    });
    EXPECT_FALSE(ProjectContext::HasContainer());
    EXPECT_TRUE(calls.empty());

    auto scope = ProjectContext::Container();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ProjectContext::Container(), scope);
    EXPECT_NE(scope->Resolve<Recorder>(), nullptr);
    EXPECT_EQ(calls.size(), 2u) << "a second access installs nothing";
}

TEST_F(ProjectContextTest, LateInstallerGoesIntoTheExistingScope) {
    auto scope = ProjectContext::Container();
    ProjectContext::AddInstaller([](Container& c) { c.Bind<Recorder>().AsSingle(); });
    EXPECT_TRUE(scope->HasBinding<Recorder>());
}

TEST_F(ProjectContextTest, ResetDisposesTheScopeAndStartsAfresh) {
    ProjectContext::AddInstaller([](Container& c) { c.Bind<Recorder>().AsSingle(); });
    auto first = ProjectContext::Container();
    ProjectContext::Reset();
    // Holding first keeps the old container object alive, so it can still be queried and its
    // address cannot be reused by second.
    EXPECT_TRUE(first->IsDisposed());
    auto second = ProjectContext::Container();
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->HasBinding<Recorder>()) << "registered installers are forgotten too";
}

}  // namespace
