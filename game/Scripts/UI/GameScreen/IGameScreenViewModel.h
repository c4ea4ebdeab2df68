#pragma once

#include <memory>
#include <string>

#include "foundation/MVVM/Runtime/IViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactiveDictionaryReadOnly.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"
#include "game/Scripts/Airplane/Ids/PlayerUniqueId.h"

namespace KalvoraGames::Zelvane {

class AirplaneWidgetViewModel;
class DebugDragComponent;
class DragComponent;

// The game screen's model: the race values it shows and its three commands.
class IGameScreenViewModel : public virtual MVVM::IViewModel {
public:
    using AirplaneWidgetViewModelsMap =
        ReactiveTypes::IReactiveDictionaryReadOnly<PlayerUniqueId, std::shared_ptr<AirplaneWidgetViewModel>>;

    // Null until SetDragComponents.
    virtual KalvoraGames::Zelvane::DragComponent* DragComponent() const = 0;
    virtual ReactiveTypes::IReactivePropertyReadonly<int>& UserPlace() = 0;
    virtual const std::string& LevelName() const = 0;
    virtual float MaxUserSpeed() const = 0;
    // World units per second.
    virtual ReactiveTypes::IReactivePropertyReadonly<float>& UserSpeed() = 0;
    // 0..1.
    virtual ReactiveTypes::IReactivePropertyReadonly<float>& LevelProgress() = 0;
    // One marker model per bot plane of the race.
    virtual AirplaneWidgetViewModelsMap& AirplaneWidgetViewModels() = 0;
    virtual void SetDragComponents(KalvoraGames::Zelvane::DragComponent* dragComponent,
                                   KalvoraGames::Zelvane::DebugDragComponent* debugDragComponent) = 0;
    virtual void BackToMenu() = 0;
    virtual void Restart() = 0;
    virtual void Finish() = 0;
};

}  // namespace KalvoraGames::Zelvane
