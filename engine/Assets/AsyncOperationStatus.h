#pragma once

namespace Engine {

// Where an operation of the keyed asset store stands. An operation is InProgress until it
// ends, then Succeeded or Failed for good.
enum class AsyncOperationStatus { InProgress, Succeeded, Failed };

const char* ToString(AsyncOperationStatus status);

}  // namespace Engine
