/*
 * Reads the behaviour's runtime type for the message, which needs the complete IViewBehaviour that
 * the header only declares.
 */
#include "foundation/MVVM/Runtime/MVVMException.h"

#include "engine/Core/TypeName.h"
#include "foundation/MVVM/Runtime/IViewBehaviour.h"

namespace KalvoraGames::MVVM {

MVVMException::MVVMException(const std::string& message, const IViewBehaviour& behaviour)
    : ::Engine::Exception(message + ", Behaviour: " + ::Engine::RuntimeTypeName(behaviour)) {}

}  // namespace KalvoraGames::MVVM
