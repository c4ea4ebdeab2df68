#pragma once

#include <memory>
#include <typeindex>

#include "engine/Tasks/Task.h"
#include "foundation/ReactiveTypes/Runtime/Types/IDisposable.h"
#include "game/Scripts/Pool/PreprocessorPool/IPoolItemPreprocessor.h"

namespace KalvoraGames::Zelvane {

// At most one preprocessor per item type. Lookups use the type named at the call, not the
// item's run-time type.
class ITypedPreprocessorsAggregator : public virtual KalvoraGames::IDisposable {
public:
    // Replaces any earlier preprocessor of T.
    template <class T>
    void AddPreprocessor(std::shared_ptr<IPoolItemPreprocessor<T>> preprocessor) {
        AddPreprocessor(std::type_index(typeid(T)), std::shared_ptr<void>(preprocessor));
    }
    // Awaits the preprocessor of exactly T; completes at once without one.
    template <class T>
    Engine::Task<> PreprocessAsync(T* item) {
        auto preprocessor = Find<T>();
        if (preprocessor != nullptr) {
            co_await preprocessor->PreprocessAsync(item);
        }
    }
    // Starts the preprocessor's asynchronous operation without waiting for it (its failure
    // goes to the unobserved-exception hook).
    template <class T>
    void Preprocess(T* item) {
        if (auto preprocessor = Find<T>()) {
            preprocessor->PreprocessAsync(item).Forget();
        }
    }

protected:
    virtual void AddPreprocessor(std::type_index type, std::shared_ptr<void> preprocessor) = 0;
    virtual std::shared_ptr<void> FindPreprocessor(std::type_index type) const = 0;

private:
    template <class T>
    std::shared_ptr<IPoolItemPreprocessor<T>> Find() const {
        return std::static_pointer_cast<IPoolItemPreprocessor<T>>(
            FindPreprocessor(std::type_index(typeid(T))));
    }
};

}  // namespace KalvoraGames::Zelvane
