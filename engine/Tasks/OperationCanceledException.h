#pragma once

#include <string>

#include "engine/Core/Exception.h"
#include "engine/Tasks/CancellationToken.h"

namespace Engine {

// Ends a task whose work was cancelled. A task that ends with it counts as Canceled,
// not Faulted, and is never reported as an unobserved failure.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(const std::string& message = "The operation was canceled.",
                                        CancellationToken token = {}, std::exception_ptr inner = nullptr)
        : Exception(message, std::move(inner)), _token(std::move(token)) {}
    explicit OperationCanceledException(CancellationToken token)
        : OperationCanceledException("The operation was canceled.", std::move(token)) {}

    // The token whose cancellation ended the operation (the default token when unknown).
    const CancellationToken& Token() const noexcept { return _token; }

private:
    CancellationToken _token;
};

}  // namespace Engine
