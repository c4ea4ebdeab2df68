/*
 * Gives one cell of the level strip its number and position as observable properties, and its
 * flags and sprites as plain getters that are read when the number is applied.
 */
#pragma once

#include <memory>

#include "engine/Assets/SpriteAsset.h"
#include "engine/Math/Vector3.h"
#include "foundation/MVVM/Runtime/IViewModel.h"
#include "foundation/ReactiveTypes/Runtime/Types/IReactivePropertyReadonly.h"

namespace KalvoraGames::Zelvane {

// One number of the lobby's level strip.
class ILevelIndexWidgetViewModel : public virtual MVVM::IViewModel {
public:
    // The level number shown, never wrapped.
    virtual ReactiveTypes::IReactivePropertyReadonly<int>& LevelIndex() = 0;
    // LevelIndexWidget uses x and y as the anchored position and ignores z.
    virtual ReactiveTypes::IReactivePropertyReadonly<Engine::Vector3>& RootPosition() = 0;
    virtual bool IsCurrentLevel() const = 0;
    virtual bool IsPassedLevel() const = 0;
    virtual const std::shared_ptr<Engine::SpriteAsset>& LevelIcon() const = 0;
    virtual const std::shared_ptr<Engine::SpriteAsset>& LevelBackground() const = 0;
};

}  // namespace KalvoraGames::Zelvane
