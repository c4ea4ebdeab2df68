/*
 * Joins the add-only view with Dispose, so owners can hand out just the former.
 */
#pragma once

#include "engine/DI/IDisposable.h"
#include "foundation/MVVM/Runtime/IAddOnlyDisposablesAggregator.h"

namespace KalvoraGames::MVVM {

class IDisposablesAggregator : public IAddOnlyDisposablesAggregator, public virtual ::Engine::IDisposable {};

}  // namespace KalvoraGames::MVVM
