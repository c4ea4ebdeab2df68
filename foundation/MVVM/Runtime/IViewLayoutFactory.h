#pragma once

#include <string>

#include "engine/Tasks/Task.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"

namespace KalvoraGames::MVVM {

// Takes layouts by asset key (pooled scene objects) and takes them back.
class IViewLayoutFactory {
public:
    virtual ~IViewLayoutFactory() = default;

    virtual ::Engine::Task<ViewLayout*> Get(std::string key) = 0;
    virtual void Release(ViewLayout* layout) = 0;

    // The layout as a T (null when it is not one).
    template <class T>
    ::Engine::Task<T*> Get(std::string key) {
        ViewLayout* layout = co_await Get(std::move(key));
        co_return dynamic_cast<T*>(layout);
    }
};

}  // namespace KalvoraGames::MVVM
