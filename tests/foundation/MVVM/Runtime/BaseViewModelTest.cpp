/*
 * Checks how a view model is disposed: it is marked as disposed, then OnDispose runs, then the
 * listeners of OnDisposed are called in the order they were added. A second Dispose repeats none
 * of it.
 */
#include "foundation/MVVM/Runtime/BaseViewModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace KalvoraGames::MVVM {
namespace {

class RecordingModel final : public BaseViewModel {
public:
    explicit RecordingModel(std::vector<std::string>& log) : _log(log) {}

protected:
    // Notes the state at the moment of the call, which shows the mark is set before the hook runs.
    void OnDispose() override { _log.push_back(HasDisposed() ? "dispose (disposed)" : "dispose"); }

private:
    std::vector<std::string>& _log;
};

TEST(BaseViewModelTest, DisposesOnceAndAnnouncesItAfterOnDispose) {
    std::vector<std::string> log;
    RecordingModel model(log);
    EXPECT_FALSE(model.HasDisposed());
    auto first =
        model.OnDisposed().Add([&] { log.push_back(model.HasDisposed() ? "first (disposed)" : "first"); });
    auto second = model.OnDisposed().Add([&] { log.push_back("second"); });
    model.Dispose();
    model.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose (disposed)", "first (disposed)", "second"}));
}

}  // namespace
}  // namespace KalvoraGames::MVVM
