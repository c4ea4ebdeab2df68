#pragma once

#include "engine/Tasks/Task.h"

namespace KalvoraGames::Zelvane {

// Resets a pooled item of type T (a component) before it is handed out again.
template <class T>
class IPoolItemPreprocessor {
public:
    virtual ~IPoolItemPreprocessor() = default;
    virtual Engine::Task<> PreprocessAsync(T* item) = 0;
    virtual void Preprocess(T* item) = 0;
};

}  // namespace KalvoraGames::Zelvane
