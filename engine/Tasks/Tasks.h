#pragma once

// Everything a coroutine of the game needs: tasks, the frame-loop waits, WhenAll,
// cancellation and the unobserved-exception hook.
#include "engine/Tasks/CancellationToken.h"
#include "engine/Tasks/CancellationTokenSource.h"
#include "engine/Tasks/DelayType.h"
#include "engine/Tasks/OperationCanceledException.h"
#include "engine/Tasks/PlayerLoopTiming.h"
#include "engine/Tasks/Task.h"
#include "engine/Tasks/TaskScheduler.h"
#include "engine/Tasks/UnobservedExceptions.h"
#include "engine/Tasks/Waits.h"
#include "engine/Tasks/WhenAll.h"
