/*
 * Joins the warming, hand-out and disposal interfaces, so that one pool object can serve as each.
 */
#pragma once

#include "engine/DI/IDisposable.h"
#include "framework/pooling/Runtime/IPoolGetter.h"
#include "framework/pooling/Runtime/IPoolWarmer.h"

namespace KalvoraGames::Pooling {

template <class TAsset>
class IPool : public IPoolWarmer, public IPoolGetter<TAsset>, public virtual Engine::IDisposable {};

}  // namespace KalvoraGames::Pooling
