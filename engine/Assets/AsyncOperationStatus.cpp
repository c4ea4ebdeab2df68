/*
 * Turns a status into its enumerator's name; a value outside the three enumerators falls through
 * to "unknown".
 */
#include "engine/Assets/AsyncOperationStatus.h"

namespace Engine {

const char* ToString(AsyncOperationStatus status) {
    switch (status) {
        case AsyncOperationStatus::InProgress:
            return "InProgress";
        case AsyncOperationStatus::Succeeded:
            return "Succeeded";
        case AsyncOperationStatus::Failed:
            return "Failed";
    }
    return "unknown";
}

}  // namespace Engine
