#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/UI/IPointerClickHandler.h"
#include "foundation/MVVM/Runtime/ViewLayout.h"
#include "ui-service/Runtime/Animations/AnimationProvider.h"
#include "ui-service/Runtime/Animations/IUIAnimation.h"
#include "ui-service/Runtime/Core/RequiredImplementations.h"

namespace KalvoraGames::UISystem {

// The base of every widget layout: a scene component that receives the event system's click
// and carries the authored animation providers and child facades (layouts of child widgets
// placed inside this one).
class UIViewLayout : public MVVM::ViewLayout, public ::Engine::IPointerClickHandler {
public:
    using AnimationList = std::vector<std::shared_ptr<IUIAnimation>>;

    ::Engine::EventHandle<::Engine::PointerEventData&>& OnPointerClickDetected() { return _onPointerClickDetected; }

    // The facades, in the order the parent creates their widgets.
    const std::vector<::Engine::Ref<UIViewLayout>>& Children() const noexcept { return children; }
    const std::map<IUIAnimation::AnimationCategory, AnimationList>& CategorizedAnimations() const noexcept {
        return _categorizedAnimations;
    }
    const std::map<std::string, std::shared_ptr<IUIAnimation>>& AnimationsWithId() const noexcept {
        return _animationsWithId;
    }

    void OnPointerClick(::Engine::PointerEventData& eventData) override;
    // Rebuilds the animation lookups (a pooled layout is rebuilt at each opening), then runs
    // HandleInitializedInternal. Two animations with one non-empty id throw ArgumentException.
    void HandleInitialized();
    void HandleMounted();

    // In the layout's order; empty for a category without animations.
    std::span<const std::shared_ptr<IUIAnimation>> GetAnimations(IUIAnimation::AnimationCategory category) const;
    // Of this layout object's exact class, or null.
    const RequiredImplementations* GetRequiredImplementations() const;

    void Visit(::Engine::FieldVisitor& visitor) override;

protected:
    UIViewLayout() = default;

    virtual void HandleInitializedInternal() {}
    virtual void HandleMountedInternal() {}

    std::vector<::Engine::Ref<AnimationProvider>> animationsProviders;
    std::vector<::Engine::Ref<UIViewLayout>> children;

private:
    void BuildAnimationLookups();

    ::Engine::Event<::Engine::PointerEventData&> _onPointerClickDetected;
    std::map<IUIAnimation::AnimationCategory, AnimationList> _categorizedAnimations;
    std::map<std::string, std::shared_ptr<IUIAnimation>> _animationsWithId;
};

}  // namespace KalvoraGames::UISystem
