/*
 * Lets an engine scene operation stand among the loadables: completion and progress are read
 * straight from the wrapped operation, and a disposed flag on top lets the wrapper count as
 * finished before the operation does.
 */
#pragma once

#include "framework/scenes/loadable.h"
#include "platform/scene/scene_manager.h"

namespace dentwell::Zelq {

/// A scene operation as a loadable. Without an operation it is done from the start.
class LoadableAsyncOperation : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    explicit LoadableAsyncOperation(Operation wrapped);

    /// Throws without a callback.
    LoadableAsyncOperation& OnComplete(Callback<Operation> onComplete);
    LoadableAsyncOperation& LoadForNextScene();
    void Reset() { disposed = false; }

    const std::string& identifier() const override { return hashCode; }
    // Disposal outranks the operation's own state, so a disposed wrapper is done even at a
    // progress of 0.4. Reset lifts only that flag and does not restart the operation.
    bool isDone() const override { return disposed || !operation || operation->isDone; }
    float progress() const override { return operation ? operation->progress : 1; }
    Routine GetEnumerator() override;
    void Dispose() override { disposed = true; }

private:
    Operation operation;
    std::string hashCode;
    bool disposed = false;
};

namespace LoadableExtensions {

std::shared_ptr<LoadableAsyncOperation> OnComplete(LoadableAsyncOperation::Operation operation,
                                                   Callback<LoadableAsyncOperation::Operation> callback);

}  // namespace LoadableExtensions
}  // namespace dentwell::Zelq
