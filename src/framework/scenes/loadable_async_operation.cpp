#include "framework/scenes/loadable_async_operation.h"

#include "framework/events/coroutine_handler.h"
#include "platform/core/error.h"

namespace dentwell::Zelq {

using Operation = LoadableAsyncOperation::Operation;

LoadableAsyncOperation::LoadableAsyncOperation(Operation wrapped)
    : operation(std::move(wrapped)), hashCode(operation ? std::to_string(std::hash<Operation>()(operation)) : "") {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback<Operation> onComplete) {
    if (!onComplete) throw Error("onComplete: cannot be null");
    if (isDone()) {
        onComplete(operation);
        return *this;
    }
    // The callback keeps the operation alive for the wait.
    const auto untilDone = [watched = operation.get()] { return Until([watched] { return watched->isDone; }); };
    CoroutineHandler::Start(
        untilDone, [onComplete, finished = operation] { onComplete(finished); }, false);
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

Routine LoadableAsyncOperation::GetEnumerator() {
    while (!isDone()) co_await NextFrame();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(Operation operation,
                                                                       Callback<Operation> callback) {
    auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
    loadable->OnComplete(std::move(callback));
    return loadable;
}

}  // namespace dentwell::Zelq
