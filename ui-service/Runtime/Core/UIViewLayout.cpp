/*
 * Forwards clicks to subscribers and indexes the layout's animations by category and by id.
 * Initialization builds both indexes before the derived class's hook runs, so the hook can already
 * query them.
 */
#include "ui-service/Runtime/Core/UIViewLayout.h"

#include <typeinfo>

#include "engine/Core/Exception.h"
#include "engine/Serialization/FieldVisitor.h"

namespace KalvoraGames::UISystem {

void UIViewLayout::OnPointerClick(::Engine::PointerEventData& eventData) {
    if (!_onPointerClickDetected.IsEmpty()) {
        _onPointerClickDetected.Invoke(eventData);
    }
}

void UIViewLayout::HandleInitialized() {
    BuildAnimationLookups();
    HandleInitializedInternal();
}

void UIViewLayout::HandleMounted() {
    HandleMountedInternal();
}

void UIViewLayout::BuildAnimationLookups() {
    // Without clearing, a repeated initialization would meet its own earlier ids and throw.
    _categorizedAnimations.clear();
    _animationsWithId.clear();
    for (const auto& provider : animationsProviders) {
        if (!provider) {
            continue;
        }
        for (auto& animation : provider->Animations()) {
            if (!animation) {
                continue;
            }
            // Animations with an empty id skip this map and are reachable by category only. A
            // second "fade" makes emplace return false and throws, leaving the lookups partly
            // filled.
            if (!animation->Id().empty() && !_animationsWithId.emplace(animation->Id(), animation).second) {
                throw ::Engine::ArgumentException("An item with the same key has already been added. Key: " +
                                                  animation->Id());
            }
            // Moving comes last because it empties the pointer read above.
            _categorizedAnimations[animation->Category()].push_back(std::move(animation));
        }
    }
}

std::span<const std::shared_ptr<IUIAnimation>> UIViewLayout::GetAnimations(
    IUIAnimation::AnimationCategory category) const {
    auto it = _categorizedAnimations.find(category);
    if (it == _categorizedAnimations.end()) {
        return {};
    }
    // The span views the stored list, so the next rebuild invalidates it.
    return it->second;
}

const RequiredImplementations* UIViewLayout::GetRequiredImplementations() const {
    // typeid of the dereferenced object yields its runtime class, so a subclass needs its own
    // entry.
    return RequiredImplementations::Find(typeid(*this));
}

void UIViewLayout::Visit(::Engine::FieldVisitor& visitor) {
    MVVM::ViewLayout::Visit(visitor);
    visitor("animationsProviders", animationsProviders);
    visitor("children", children);
}

}  // namespace KalvoraGames::UISystem
