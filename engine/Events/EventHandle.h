#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Events/Delegate.h"
#include "engine/Events/Subscription.h"
#include "engine/Events/SubscriptionTarget.h"

namespace Engine {

template <typename... Args>
class Event;

// The adding side of an Event<Args...>: what a class shows of its event to the outside.
// See Event.h for the semantics and the idiom.
template <typename... Args>
class EventHandle {
public:
    using Handler = Delegate<void(Args...)>;

    EventHandle(const EventHandle&) = delete;
    EventHandle& operator=(const EventHandle&) = delete;

    // Appends the handler (duplicates allowed). The returned handle removes exactly this entry
    // when disposed; ignoring it keeps the handler attached until Remove or Clear.
    Subscription Add(Handler handler) {
        Core& core = GetCore();
        std::uint64_t id = core.nextId++;
        core.Mutable().push_back(Entry{std::move(handler), id});
        return Subscription(_core, id);
    }
    // Adds a method of an object: `OnX.Add<&Car::OnLap>(car)`; removable with
    // `Remove(Delegate<...>::From<&Car::OnLap>(car))`.
    template <auto Method, typename T>
    Subscription Add(T& object) {
        return Add(Handler::template From<Method>(object));
    }
    template <auto Method, typename T>
    Subscription Add(T* object) {
        return Add(Handler::template From<Method>(*object));
    }

    // Removes the most recently added entry equal to the handler; false when there is none.
    bool Remove(const Handler& handler) {
        if (!_core) {
            return false;
        }
        const auto& list = *_core->list;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (list[i].handler == handler) {
                auto& entries = _core->Mutable();
                entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    // Handlers attached now.
    std::size_t Count() const noexcept { return _core ? _core->list->size() : 0; }
    bool IsEmpty() const noexcept { return Count() == 0; }

protected:
    EventHandle() = default;
    EventHandle(EventHandle&&) noexcept = default;
    EventHandle& operator=(EventHandle&&) noexcept = default;
    ~EventHandle() = default;

    struct Entry {
        Handler handler;
        std::uint64_t id;
    };
    using List = std::vector<Entry>;

    // The handler list is copy-on-write: a raise holds a reference to the list as it stood
    // when the raise began, and a change made meanwhile builds a new list. Without a raise
    // in progress, changes edit the list in place, so steady-state raising allocates nothing.
    struct Core final : Detail::SubscriptionTarget {
        std::shared_ptr<List> list = std::make_shared<List>();
        std::uint64_t nextId = 1;

        List& Mutable() {
            if (list.use_count() > 1) {
                list = std::make_shared<List>(*list);
            }
            return *list;
        }
        void RemoveEntry(std::uint64_t id) override {
            for (std::size_t i = 0; i < list->size(); ++i) {
                if ((*list)[i].id == id) {
                    auto& entries = Mutable();
                    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
                    return;
                }
            }
        }
    };

    Core& GetCore() {
        if (!_core) {
            _core = std::make_shared<Core>();
        }
        return *_core;
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Engine
