/*
 * Drives a behaviour and its registered children through one initialisation and one teardown.
 * Derived classes fill in three hooks; the state field decides which calls are accepted, and the
 * stored failure tells a broken initialisation from one still running. Children are kept in a list
 * keyed by model address, made on first use. After a successful start the model's disposal event
 * leads to the same DeInitialize that an owner would call.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Core/TypeName.h"
#include "engine/Events/Delegate.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/WhenAll.h"
#include "foundation/MVVM/Runtime/BaseViewBehaviour.h"
#include "foundation/MVVM/Runtime/DisposablesAggregator.h"
#include "foundation/MVVM/Runtime/IViewLayoutFactory.h"
#include "foundation/MVVM/Runtime/MVVMException.h"

namespace KalvoraGames::MVVM {

// A view behaviour with sub-behaviours and the lifecycle
//   None -> (Initialize) StartInitialize -> Initialized -> (DeInitialize) DeInitialized.
// Initialize awaits AssembleSubViewBehaviours, then the registered sub-behaviours' Initialize
// together, then InitializeInternal; once initialised it de-initialises itself when its model
// is disposed. DeInitialize disposes the aggregator, runs DeInitializeInternal,
// de-initialises the sub-behaviours and hands the layout back to the layout factory. A
// behaviour is used once.
//
// A failed initialisation leaves the behaviour in StartInitialize but marked failed: a later
// Initialize fails again with the same error, and DeInitialize tears it down (layout
// returned) instead of refusing.
template <class TViewLayout, class TViewModel>
class ViewBehaviour : public BaseViewBehaviour<TViewLayout, TViewModel> {
    using Base = BaseViewBehaviour<TViewLayout, TViewModel>;

public:
    enum class State : std::uint8_t { None = 0, StartInitialize = 2, Initialized = 3, DeInitialized = 4 };

    // Without this the model's event would keep a handler bound to a destroyed behaviour.
    ~ViewBehaviour() override { StopWatchingModel(); }

    ::Engine::Task<> Initialize() final {
        // Keeps a shared-owned behaviour alive across the waits below.
        auto keepAlive = this->weak_from_this().lock();
        // Must come before the next check, which would otherwise let a repeated call after a
        // failure end as if it had succeeded.
        if (_state == State::StartInitialize && _initializeFailure) {
            std::rethrow_exception(_initializeFailure);
        }
        // A second call during a running initialisation returns at once; it does not wait for the
        // first to finish.
        if (_state == State::StartInitialize || _state == State::Initialized) {
            co_return;
        }
        if (_state == State::DeInitialized) {
            throw MVVMException("called Initialize after DeInit", *this);
        }
        // Set before the first wait, so calls that arrive while this one is suspended see it as
        // started.
        _state = State::StartInitialize;
        std::exception_ptr failure;
        try {
            co_await AssembleSubViewBehaviours();
            if (_subViewBehaviours && !_subViewBehaviours->empty()) {
                std::vector<::Engine::Task<>> initializations;
                initializations.reserve(_subViewBehaviours->size());
                // Children that AssembleSubViewBehaviours already initialised may be listed too;
                // for a ViewBehaviour the repeated call simply returns.
                for (const auto& entry : *_subViewBehaviours) {
                    initializations.push_back(entry.second->Initialize());
                }
                co_await ::Engine::Tasks::WhenAll(std::move(initializations));
            }
            co_await InitializeInternal();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // Kept for later calls: Initialize rethrows it, and DeInitialize takes it as leave to
            // tear down from StartInitialize.
            _initializeFailure = failure;
            std::rethrow_exception(failure);
        }
        _state = State::Initialized;
        const auto& model = this->ViewModel();
        // The model may have been disposed during the waits. Its event is raised only once, so
        // subscribing now could miss it; tear down directly instead.
        if (model && model->HasDisposed()) {
            DeInitialize();
        } else if (model) {
            model->OnDisposed().Add(DeInitializeHandler());
            _watchingModel = true;
        }
    }

    void DeInitialize() final {
        if (_state == State::DeInitialized) {
            return;
        }
        // Refused while the hooks are still running, since teardown would pull the layout away
        // from under them. From None the call is accepted and still releases the layout.
        if (_state == State::StartInitialize && !_initializeFailure) {
            throw MVVMException("called DeInitialize before completed Init", *this);
        }
        StopWatchingModel();
        // Set before any teardown step, so a nested call from a disposable, a hook or a child
        // returns at the top.
        _state = State::DeInitialized;
        if (_disposablesAggregator) {
            _disposablesAggregator->Dispose();
        }
        // Runs while the children are still registered and the layout is still held, so the hook
        // can use both.
        DeInitializeInternal();
        if (_subViewBehaviours && !_subViewBehaviours->empty()) {
            // A copy: a sub-behaviour's teardown must not disturb the walk.
            const auto subBehaviours = *_subViewBehaviours;
            for (const auto& entry : subBehaviours) {
                entry.second->DeInitialize();
            }
        }
        if (auto* factory = this->ViewLayoutFactory()) {
            factory->Release(this->ViewLayout());
        }
    }

    State state() const noexcept { return _state; }

protected:
    // Children registered here are initialised by Initialize right afterwards. That pass happens
    // once, so a child added later needs RegisterSubViewBehaviourWithInitialization.
    virtual ::Engine::Task<> AssembleSubViewBehaviours() = 0;
    virtual ::Engine::Task<> InitializeInternal() = 0;
    virtual void DeInitializeInternal() = 0;

    // The behaviour's aggregator, disposed at de-initialisation; made at the first read, but
    // not after de-initialisation (then the earlier one, or null).
    IAddOnlyDisposablesAggregator* DisposablesAggregator() {
        if (!_disposablesAggregator && _state != State::DeInitialized) {
            _disposablesAggregator = std::make_unique<MVVM::DisposablesAggregator>();
        }
        return _disposablesAggregator.get();
    }

    // Throws MVVMException when the model is registered already.
    void RegisterSubViewBehaviour(std::shared_ptr<IViewModel> viewModel,
                                  std::shared_ptr<IViewBehaviour> behaviour) {
        if (!_subViewBehaviours) {
            _subViewBehaviours = std::make_unique<Registry>();
        }
        // Models are compared by address, and null counts as a key: one child without a model is
        // accepted, a second one throws.
        if (Find(viewModel.get()) != _subViewBehaviours->end()) {
            throw MVVMException("RegisterSubViewBehaviour ViewModel already added!\nSubModel: " +
                                (viewModel ? ::Engine::RuntimeTypeName(*viewModel) : std::string("null")) +
                                " ParentBehaviour: " + ::Engine::RuntimeTypeName(*this));
        }
        _subViewBehaviours->emplace_back(std::move(viewModel), std::move(behaviour));
    }

    ::Engine::Task<> RegisterSubViewBehaviourWithInitialization(std::shared_ptr<IViewModel> viewModel,
                                                                std::shared_ptr<IViewBehaviour> behaviour) {
        // The behaviour is copied, not moved, because it is needed on the next line. If its
        // initialisation fails the entry stays registered, so the parent's teardown still reaches
        // it.
        RegisterSubViewBehaviour(std::move(viewModel), behaviour);
        co_await behaviour->Initialize();
    }

    // With deInitialize false the child is only forgotten, and ending it falls to whoever still
    // holds it. An unknown model does nothing.
    void UnregisterSubViewBehaviour(const std::shared_ptr<IViewModel>& viewModel, bool deInitialize = true) {
        if (!_subViewBehaviours) {
            return;
        }
        auto it = Find(viewModel.get());
        if (it == _subViewBehaviours->end()) {
            return;
        }
        // Taken out and erased before the teardown, so code run by DeInitialize no longer finds
        // the child, and changes it makes to the list cannot upset the iterator.
        auto behaviour = std::move(it->second);
        _subViewBehaviours->erase(it);
        if (deInitialize && behaviour) {
            behaviour->DeInitialize();
        }
    }

    // Null when nothing is registered for the model; the typed form below also gives null when the
    // child is of another type.
    std::shared_ptr<IViewBehaviour> GetSubViewBehaviour(const std::shared_ptr<IViewModel>& viewModel) const {
        if (!_subViewBehaviours) {
            return nullptr;
        }
        auto it = Find(viewModel.get());
        return it == _subViewBehaviours->end() ? nullptr : it->second;
    }

    template <class T>
    std::shared_ptr<T> GetSubViewBehaviour(const std::shared_ptr<IViewModel>& viewModel) const {
        return std::dynamic_pointer_cast<T>(GetSubViewBehaviour(viewModel));
    }

private:
    // In registration order.
    using Registry = std::vector<std::pair<std::shared_ptr<IViewModel>, std::shared_ptr<IViewBehaviour>>>;

    // The list must exist: callers check or create it first. A const method can return a mutable
    // iterator because constness does not pass through unique_ptr.
    typename Registry::iterator Find(const IViewModel* viewModel) const {
        return std::find_if(_subViewBehaviours->begin(), _subViewBehaviours->end(),
                            [viewModel](const auto& entry) { return entry.first.get() == viewModel; });
    }

    ::Engine::Delegate<void()> DeInitializeHandler() {
        // Built anew for both Add and Remove from the same method and object, so no handle has to
        // be stored.
        return ::Engine::Delegate<void()>::template From<&ViewBehaviour::DeInitialize>(*this);
    }

    void StopWatchingModel() {
        // The flag makes repeated calls harmless: DeInitialize clears it, and the destructor then
        // has nothing left to remove.
        if (_watchingModel) {
            _watchingModel = false;
            if (const auto& model = this->ViewModel()) {
                model->OnDisposed().Remove(DeInitializeHandler());
            }
        }
    }

    // Null until the first registration, so readers test the pointer before the contents.
    std::unique_ptr<Registry> _subViewBehaviours;
    State _state = State::None;
    std::unique_ptr<MVVM::DisposablesAggregator> _disposablesAggregator;
    // Non-null only after a failed initialisation; it is never reset, in keeping with single use.
    std::exception_ptr _initializeFailure;
    bool _watchingModel = false;
};

}  // namespace KalvoraGames::MVVM
