/*
 * Bundles the collaborators a widget needs while it is being constructed.
 * UIService::AssembleWidget fills it once the layout, parent and view model are settled, passing
 * itself as both the UI service and the input provider. The shared pointers keep their targets
 * alive for as long as the context or a copy of it lives, while the raw pointers own nothing.
 */
#pragma once

#include <memory>

namespace Engine {
class Transform;
}
namespace KalvoraGames::MVVM {
class IViewModel;
}

namespace KalvoraGames::UISystem {

class IInputProvider;
class IUIService;
class IUIWidget;
class UIBehaviourOptions;
class UIReference;
class UIViewLayout;

// What the service hands a widget's Construct.
struct WidgetCreationContext {
    // Parameter order differs from member order; the initializers follow the members, so match
    // call arguments to this signature.
    WidgetCreationContext(std::shared_ptr<UIReference> reference, IUIService* uiService,
                          IInputProvider* inputProvider, std::shared_ptr<UIBehaviourOptions> options,
                          UIViewLayout* viewLayout, std::shared_ptr<MVVM::IViewModel> viewModel,
                          ::Engine::Transform* mountPoint, std::shared_ptr<IUIWidget> parent)
        : Options(std::move(options)),
          UIService(uiService),
          Parent(std::move(parent)),
          Reference(std::move(reference)),
          InputProvider(inputProvider),
          MountPoint(mountPoint),
          ViewLayout(viewLayout),
          ViewModel(std::move(viewModel)) {}

    std::shared_ptr<UIBehaviourOptions> Options;
    IUIService* UIService;
    std::shared_ptr<IUIWidget> Parent;  // null for a root
    std::shared_ptr<UIReference> Reference;
    IInputProvider* InputProvider;
    ::Engine::Transform* MountPoint;  // may be null
    UIViewLayout* ViewLayout;
    std::shared_ptr<MVVM::IViewModel> ViewModel;
};

}  // namespace KalvoraGames::UISystem
