#pragma once

namespace Engine {

// Where a task stands. Canceled means it ended with an OperationCanceledException.
enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

inline const char* ToString(TaskStatus status) {
    switch (status) {
        case TaskStatus::Pending:
            return "Pending";
        case TaskStatus::Succeeded:
            return "Succeeded";
        case TaskStatus::Faulted:
            return "Faulted";
        case TaskStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

}  // namespace Engine
