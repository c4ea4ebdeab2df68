/*
 * Turns typed calls such as Open<TWidget> into calls on virtual functions that know nothing of
 * TWidget. A virtual function cannot be a template, so the class travels as a WidgetType and
 * everything else as a WidgetArguments, and an implementation supplies the cores that receive
 * them. Shorter overloads forward to fuller ones until one of them packs the arguments. Top-level
 * opening gives back a reference, while the embedded operations give back the widget itself, cast
 * to TWidget on the way out.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/Tasks/Task.h"
#include "framework/pooling/Runtime/IPoolWarmer.h"
#include "ui-service/Runtime/Core/IUIWidget.h"
#include "ui-service/Runtime/Core/UIWidgetRegistry.h"

namespace Engine {
class Transform;
}
namespace KalvoraGames::MVVM {
class IViewModel;
}

namespace KalvoraGames::UISystem {

// Declarations are enough here, because these classes are held only by pointer or std::shared_ptr.
// A caller that passes a derived options object needs its full definition for the conversion to
// OptionsPtr.
class UIBehaviourOptions;
class UIReference;
class UIViewLayout;
// Needed by the friend declaration below, whose three type parameters must match these.
template <class TLayout, class TViewModel, class TOptions>
class UIWidget;

// The UI service: brings widgets into being, drives whole widget trees through opening,
// showing, hiding and closing, and passes pool warming through to the layouts' pool.
//
// The generic operations are template wrappers over a few virtual cores. Open and OpenAsync
// are public; the embedded-widget operations are private to the framework and reached by
// game widgets only through the widget base's protected family (UIWidget is a friend).
//
// Layout keys are optional strings: no key (nullopt) with no live layout instance is refused
// with InvalidLayoutArguments, an empty key passes to the layout factory. A started operation
// (no Async) reports failures of its started flows to the unobserved-exception hook only; an
// Async one faults its task and never throws at the call.
class IUIService : public Pooling::IPoolWarmer {
public:
    using LayoutKey = std::optional<std::string>;
    using ReferencePtr = std::shared_ptr<UIReference>;
    using ViewModelPtr = std::shared_ptr<MVVM::IViewModel>;
    using OptionsPtr = std::shared_ptr<UIBehaviourOptions>;
    using Handler = IUIWidget::StateChangedHandler;

    // Parent and options may be left out and then go on as null. The handler comes in by reference
    // but is copied into the arguments, so the caller's own object need not outlive the call.
    template <class TWidget>
    ReferencePtr Open(ViewModelPtr viewModel, LayoutKey viewLayoutKey, ReferencePtr parent = nullptr,
                      OptionsPtr options = nullptr, const Handler& handler = {}) {
        // The two nulls are the facade and the mount point, neither of which a top-level open
        // accepts.
        return OpenCore(WidgetType::Of<TWidget>(), {std::move(viewModel), std::move(viewLayoutKey), nullptr,
                                                    std::move(parent), nullptr, std::move(options), handler});
    }
    // Not a coroutine itself: it packs the arguments and hands back the core's task. The reference
    // to the handler, whose default is a temporary, is therefore not needed once the call returns.
    template <class TWidget>
    ::Engine::Task<ReferencePtr> OpenAsync(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                           ReferencePtr parent = nullptr, OptionsPtr options = nullptr,
                                           const Handler& handler = {}) {
        return OpenAsyncCore(WidgetType::Of<TWidget>(), {std::move(viewModel), std::move(viewLayoutKey), nullptr,
                                                         std::move(parent), nullptr, std::move(options), handler});
    }
    template <class TWidget>
    ReferencePtr Open(LayoutKey viewLayoutKey, ReferencePtr parent = nullptr, OptionsPtr options = nullptr,
                      const Handler& handler = {}) {
        // With a LayoutKey in second place only the view model overload matches, so this does not
        // call itself.
        return Open<TWidget>(nullptr, std::move(viewLayoutKey), std::move(parent), std::move(options), handler);
    }
    template <class TWidget>
    ::Engine::Task<ReferencePtr> OpenAsync(LayoutKey viewLayoutKey, ReferencePtr parent = nullptr,
                                           OptionsPtr options = nullptr, const Handler& handler = {}) {
        return OpenAsync<TWidget>(nullptr, std::move(viewLayoutKey), std::move(parent), std::move(options),
                                  handler);
    }

    // Null references, and Show/Hide of a widget that is gone, fail with a
    // UIServiceException-derived error; Close of a reference whose widget is gone does nothing.
    virtual void Show(const ReferencePtr& reference, bool animated) = 0;
    virtual void Hide(const ReferencePtr& reference, bool animated) = 0;
    // The async operations take the reference by value, unlike Show and Hide, so an implementation
    // that suspends still holds it after the caller's pointer is gone.
    virtual ::Engine::Task<> ShowAsync(ReferencePtr reference, bool animated) = 0;
    virtual ::Engine::Task<> HideAsync(ReferencePtr reference, bool animated) = 0;
    virtual void CloseAll() = 0;
    virtual ::Engine::Task<> CloseAllAsync() = 0;
    virtual void Close(const ReferencePtr& reference, bool animated) = 0;
    virtual ::Engine::Task<> CloseAsync(ReferencePtr reference, bool animated) = 0;
    // A reference of no registered widget is ignored.
    virtual void AddEventHandler(const ReferencePtr& reference, const Handler& handler) = 0;
    virtual void RemoveEventHandler(const ReferencePtr& reference, const Handler& handler) = 0;
    // These two return no task and take no animated flag, so a caller can neither await them nor
    // choose whether they animate.
    virtual void HideActiveWidgets() = 0;
    virtual void ShowActiveWidgets() = 0;

protected:
    // The class to make and the class the caller asked for (TWidget).
    struct WidgetType {
        // Plain pointers are enough, because type_info objects live until the program ends.
        // Compare the objects with ==, not their addresses, since one type may have more than one
        // type_info object.
        const std::type_info* widgetType;
        const std::type_info* requestedType;
        // The cast to TWidget behind a plain function pointer, so that a core can test a widget
        // against a class it cannot name.
        bool (*isRequested)(const IUIWidget& widget);
        // Makes widgetType when it is TWidget itself and constructible; else null.
        UIWidgetRegistry::Maker make;

        // By default both type fields name TWidget. For Of<A>(typeid(B)) they differ: widgetType
        // is B, requestedType stays A, isRequested still tests for A, and make is null.
        template <class TWidget>
        static WidgetType Of(const std::type_info& widgetType = typeid(TWidget)) {
            // IUIWidget itself passes as well, since is_base_of counts a class as its own base.
            static_assert(std::is_base_of_v<IUIWidget, TWidget>, "TWidget must be an IUIWidget");
            UIWidgetRegistry::Maker make = nullptr;
            // A compile-time test, so Make is not instantiated for a class that cannot be
            // constructed. Both traits are needed to cover the framework bases too: a protected
            // default constructor, as on UIDialogue, makes the second one false.
            if constexpr (!std::is_abstract_v<TWidget> && std::is_default_constructible_v<TWidget>) {
                // A run-time test, because widgetType is an ordinary argument. Without it a
                // request for a derived class would carry a maker for TWidget and could produce
                // the wrong class.
                if (widgetType == typeid(TWidget)) {
                    make = &UIWidgetRegistry::Make<TWidget>;
                }
            }
            return {&widgetType, &typeid(TWidget), &IsA<TWidget>, make};
        }
        template <class TWidget>
        static bool IsA(const IUIWidget& widget) {
            if constexpr (std::is_same_v<TWidget, IUIWidget>) {
                return true;
            } else {
                // Casting a pointer gives null on a mismatch, where casting a reference would
                // throw. The cast must be dynamic, because the marker interfaces inherit IUIWidget
                // virtually and static_cast cannot go down from a virtual base.
                return dynamic_cast<const TWidget*>(&widget) != nullptr;
            }
        }
    };
    // The wrappers fill this by position with braces, so the order of the fields is part of their
    // contract. Five of the fields accept nullptr, which means that a reordered or inserted field
    // can still compile while values land in the wrong place. Change the wrappers together with
    // it.
    struct WidgetArguments {
        ViewModelPtr viewModel;
        // The wrappers never fill both this and viewLayout: a key goes with a null facade, and a
        // facade goes with nullopt.
        LayoutKey viewLayoutKey;
        // Not owned, and neither is mountPoint. Both objects must stay alive for as long as a core
        // uses them, which for the async cores can be after the call has returned.
        UIViewLayout* viewLayout;  // a facade already in the scene, or null
        ReferencePtr parent;
        ::Engine::Transform* mountPoint;
        OptionsPtr options;
        Handler handler;
    };

    // The synchronous cores borrow the type for the length of the call but own the arguments and
    // may move from them.
    virtual std::shared_ptr<IUIWidget> CreateEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) = 0;
    virtual std::shared_ptr<IUIWidget> OpenEmbeddedWidgetCore(const WidgetType& type, WidgetArguments arguments) = 0;
    // Takes the type by value, since the wrappers build it as a temporary or a local; a reference
    // kept across a suspension would dangle.
    virtual ::Engine::Task<std::shared_ptr<IUIWidget>> OpenEmbeddedWidgetAsyncCore(WidgetType type,
                                                                                   WidgetArguments arguments) = 0;
    virtual ReferencePtr OpenCore(const WidgetType& type, WidgetArguments arguments) = 0;
    virtual ::Engine::Task<ReferencePtr> OpenAsyncCore(WidgetType type, WidgetArguments arguments) = 0;

private:
    // Friendship is not inherited, so a class deriving from UIWidget cannot call the private
    // operations directly.
    template <class TLayout, class TViewModel, class TOptions>
    friend class UIWidget;

    using Transform = ::Engine::Transform;

    template <class TWidget>
    static std::shared_ptr<TWidget> As(const std::shared_ptr<IUIWidget>& widget) {
        // Null for a null widget and for one that is not a TWidget. Otherwise the result shares
        // ownership with the pointer passed in.
        return std::dynamic_pointer_cast<TWidget>(widget);
    }
    // A coroutine, because the cast has to wait until the core's task has yielded the widget. Type
    // and arguments come by value so that its frame owns them.
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedAsAsync(WidgetType type, WidgetArguments arguments) {
        auto open = OpenEmbeddedWidgetAsyncCore(type, std::move(arguments));
        auto widget = co_await std::move(open);
        // A widget of another class comes out of this step as null, not as an error.
        co_return As<TWidget>(widget);
    }
    // The last step before the core for the creating overloads: it adds the type test for TWidget
    // and casts the result back.
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbedded(const std::type_info& widgetType, WidgetArguments arguments) {
        return As<TWidget>(CreateEmbeddedWidgetCore(WidgetType::Of<TWidget>(widgetType), std::move(arguments)));
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbedded(const std::type_info& widgetType, WidgetArguments arguments) {
        return As<TWidget>(OpenEmbeddedWidgetCore(WidgetType::Of<TWidget>(widgetType), std::move(arguments)));
    }

    // The creating overloads cover each mix of three choices: the class from widgetType or from
    // TWidget, a view model or null, and a layout key or a facade. The shorter ones forward to the
    // two with seven arguments, which do the packing.
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, LayoutKey viewLayoutKey,
                                                  ReferencePtr parent, Transform* parenTransform,
                                                  OptionsPtr options, const Handler& handler) {
        return CreateEmbeddedWidget<TWidget>(widgetType, nullptr, std::move(viewLayoutKey), std::move(parent),
                                             parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, UIViewLayout* facade,
                                                  ReferencePtr parent, Transform* parenTransform,
                                                  OptionsPtr options, const Handler& handler) {
        // A UIViewLayout* does not convert to a LayoutKey, so this picks the seven-argument
        // overload for a facade.
        return CreateEmbeddedWidget<TWidget>(widgetType, nullptr, facade, std::move(parent), parenTransform,
                                             std::move(options), handler);
    }
    // For example, CreateEmbeddedWidget<A> with a key gains typeid(A) and a null view model here,
    // is packed by the seven-argument overload, and passes through CreateEmbedded to the core. The
    // widget then returns as a pointer to A, or null if it is not one.
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(LayoutKey viewLayoutKey, ReferencePtr parent,
                                                  Transform* parenTransform, OptionsPtr options,
                                                  const Handler& handler) {
        return CreateEmbeddedWidget<TWidget>(typeid(TWidget), nullptr, std::move(viewLayoutKey), std::move(parent),
                                             parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(UIViewLayout* viewLayout, ReferencePtr parent,
                                                  Transform* parenTransform, OptionsPtr options,
                                                  const Handler& handler) {
        return CreateEmbeddedWidget<TWidget>(typeid(TWidget), nullptr, viewLayout, std::move(parent),
                                             parenTransform, std::move(options), handler);
    }
    // Has six arguments, like the overloads that take widgetType without a view model; the type of
    // the first argument tells them apart.
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                  ReferencePtr parent, Transform* parenTransform,
                                                  OptionsPtr options, const Handler& handler) {
        return CreateEmbeddedWidget<TWidget>(typeid(TWidget), std::move(viewModel), std::move(viewLayoutKey),
                                             std::move(parent), parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(ViewModelPtr viewModel, UIViewLayout* facade,
                                                  ReferencePtr parent, Transform* parenTransform,
                                                  OptionsPtr options, const Handler& handler) {
        return CreateEmbeddedWidget<TWidget>(typeid(TWidget), std::move(viewModel), facade, std::move(parent),
                                             parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                  LayoutKey viewLayoutKey, ReferencePtr parent,
                                                  Transform* parenTransform, OptionsPtr options,
                                                  const Handler& handler) {
        // The facade slot is null, so a nullopt key leaves the core with no layout at all, the
        // case refused with InvalidLayoutArguments.
        return CreateEmbedded<TWidget>(widgetType, {std::move(viewModel), std::move(viewLayoutKey), nullptr,
                                                    std::move(parent), parenTransform, std::move(options), handler});
    }
    template <class TWidget>
    std::shared_ptr<TWidget> CreateEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                  UIViewLayout* facade, ReferencePtr parent,
                                                  Transform* parenTransform, OptionsPtr options,
                                                  const Handler& handler) {
        // Creating with a facade still passes a mount point, whereas opening with a facade does
        // not.
        return CreateEmbedded<TWidget>(widgetType, {std::move(viewModel), std::nullopt, facade, std::move(parent),
                                                    parenTransform, std::move(options), handler});
    }

    // In the opening overloads a layout key comes with a mount point and a facade comes without
    // one. The async forms have no variant without a view model, so a caller that has none passes
    // null.
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(LayoutKey viewLayoutKey, ReferencePtr parent,
                                                Transform* parenTransform, OptionsPtr options,
                                                const Handler& handler) {
        return OpenEmbeddedWidget<TWidget>(typeid(TWidget), nullptr, std::move(viewLayoutKey), std::move(parent),
                                           parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(ViewModelPtr viewModel, LayoutKey viewLayoutKey,
                                                ReferencePtr parent, Transform* parenTransform,
                                                OptionsPtr options, const Handler& handler) {
        return OpenEmbeddedWidget<TWidget>(typeid(TWidget), std::move(viewModel), std::move(viewLayoutKey),
                                           std::move(parent), parenTransform, std::move(options), handler);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(ViewModelPtr viewModel,
                                                                     LayoutKey viewLayoutKey, ReferencePtr parent,
                                                                     Transform* parenTransform, OptionsPtr options,
                                                                     const Handler& handler) {
        return OpenEmbeddedWidgetAsync<TWidget>(typeid(TWidget), std::move(viewModel), std::move(viewLayoutKey),
                                                std::move(parent), parenTransform, std::move(options), handler);
    }
    // The missing transform parameter leaves four arguments, against five in the matching key
    // overload.
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(UIViewLayout* facade, ReferencePtr parent, OptionsPtr options,
                                                const Handler& handler) {
        return OpenEmbeddedWidget<TWidget>(typeid(TWidget), nullptr, facade, std::move(parent), std::move(options),
                                           handler);
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(ViewModelPtr viewModel, UIViewLayout* facade, ReferencePtr parent,
                                                OptionsPtr options, const Handler& handler) {
        return OpenEmbeddedWidget<TWidget>(typeid(TWidget), std::move(viewModel), facade, std::move(parent),
                                           std::move(options), handler);
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(ViewModelPtr viewModel, UIViewLayout* facade,
                                                                     ReferencePtr parent, OptionsPtr options,
                                                                     const Handler& handler) {
        return OpenEmbeddedWidgetAsync<TWidget>(typeid(TWidget), std::move(viewModel), facade, std::move(parent),
                                                std::move(options), handler);
    }
    // Synchronous opens by key end here. One that started without widgetType or view model arrives
    // with typeid(TWidget) and null in their places.
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                LayoutKey viewLayoutKey, ReferencePtr parent,
                                                Transform* parenTransform, OptionsPtr options,
                                                const Handler& handler) {
        return OpenEmbedded<TWidget>(widgetType, {std::move(viewModel), std::move(viewLayoutKey), nullptr,
                                                  std::move(parent), parenTransform, std::move(options), handler});
    }
    // Not a coroutine: widgetType becomes a WidgetType and the handler is copied before
    // OpenEmbeddedAsAsync is called, so neither reference is carried into its frame.
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(const std::type_info& widgetType,
                                                                     ViewModelPtr viewModel,
                                                                     LayoutKey viewLayoutKey, ReferencePtr parent,
                                                                     Transform* parenTransform, OptionsPtr options,
                                                                     const Handler& handler) {
        return OpenEmbeddedAsAsync<TWidget>(
            WidgetType::Of<TWidget>(widgetType),
            {std::move(viewModel), std::move(viewLayoutKey), nullptr, std::move(parent), parenTransform,
             std::move(options), handler});
    }
    template <class TWidget>
    std::shared_ptr<TWidget> OpenEmbeddedWidget(const std::type_info& widgetType, ViewModelPtr viewModel,
                                                UIViewLayout* facade, ReferencePtr parent, OptionsPtr options,
                                                const Handler& handler) {
        // The null after the parent is the mount point, so the facade is all the core is told
        // about the layout.
        return OpenEmbedded<TWidget>(widgetType, {std::move(viewModel), std::nullopt, facade, std::move(parent),
                                                  nullptr, std::move(options), handler});
    }
    template <class TWidget>
    ::Engine::Task<std::shared_ptr<TWidget>> OpenEmbeddedWidgetAsync(const std::type_info& widgetType,
                                                                     ViewModelPtr viewModel, UIViewLayout* facade,
                                                                     ReferencePtr parent, OptionsPtr options,
                                                                     const Handler& handler) {
        // Packs the same values as the synchronous facade overload, but the cast to TWidget waits
        // for the task to finish.
        return OpenEmbeddedAsAsync<TWidget>(WidgetType::Of<TWidget>(widgetType),
                                            {std::move(viewModel), std::nullopt, facade, std::move(parent), nullptr,
                                             std::move(options), handler});
    }
};

}  // namespace KalvoraGames::UISystem
