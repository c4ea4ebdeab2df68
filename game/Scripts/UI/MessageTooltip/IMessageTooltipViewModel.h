#pragma once

#include "foundation/MVVM/Runtime/IViewModel.h"

namespace KalvoraGames::Zelvane {

// The lobby's message tooltip: its whole content is authored in its layout.
class IMessageTooltipViewModel : public virtual MVVM::IViewModel {};

}  // namespace KalvoraGames::Zelvane
