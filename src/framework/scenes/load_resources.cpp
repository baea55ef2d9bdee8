#include "framework/localization/languages.h"
#include "framework/scenes/loader_state.h"
#include "framework/service_ui/service_message.h"
#include "platform/core/clock.h"
#include "platform/ui/rect_transform.h"

namespace dentwell::Zelq::SceneLoaderBase {
namespace {

/// Works off the queued loadables one by one. The queue may grow and shrink meanwhile.
class LoadResources {
public:
    Routine Run() {
        Trace("Load resources for scene count: {}", QueuedLoadables().size());
        while (const Loadable loadable = TakeNext()) {
            co_await Load(loadable);
            co_await EndOfFrame();
        }
        ShowBytes({});
        Trace("Load resources for scene done!");
    }

private:
    static float QueueLength() { return std::max(1.0f, static_cast<float>(QueuedLoadables().size())); }

    /// Each gets one turn, so one that fails without becoming done cannot keep the screen dark.
    Loadable TakeNext() {
        const std::vector<Loadable>& queue = QueuedLoadables();
        const auto next = std::ranges::find_if(
            queue, [this](const Loadable& loadable) { return !loadable->isDone() && !tried.contains(loadable); });
        if (next == queue.end()) return nullptr;
        done_percent = static_cast<float>(next - queue.begin()) / QueueLength();
        tried.insert(*next);
        return *next;
    }

    Routine Load(Loadable loadable) {
        Trace("Load resources for scene: {}", loadable->identifier());
        Routine work;
        bool more = TryLogged(ZelqDebug::SceneLoader, "Loadable", [&] { work = loadable->GetEnumerator(); });
        while (more) {
            more = false;
            TryLogged(ZelqDebug::SceneLoader, "Loadable", [&] {
                const bool unfinished = !work.IsDone() && work.Step();
                ShowBytes(loadable->GetProgressBytesString());
                UpdateLoadPercent(loadable->progress());
                more = unfinished;
            });
            if (more) co_await work.Waiting();
        }
        if (!loadable->isDone()) {
            ZelqDebugExtensions::Warning(ZelqDebug::SceneLoader,
                                         fmt::format("Loadable {} ended without being done", loadable->identifier()));
        }
    }

    /// In real time, since a level may be left while it is paused.
    void UpdateLoadPercent(float progress) {
        load_percent = MoveTowards(load_percent, done_percent + progress / QueueLength(), Time::UnscaledDelta());
        ReportProgress(load_percent);
    }

    void ShowBytes(const std::string& bytes) {
        if (bytes.empty()) {
            if (std::exchange(service_mes, {})) ServiceMessage::Hide();
            return;
        }
        if (!service_mes) {
            service_mes =
                ServiceMessage::Show({}, 0).SetPosition(TextAnchor::LowerCenter).SetAlligment(TextAnchor::UpperRight);
        }
        service_mes->SetMessage(bytes + loading_message);
    }

    const char* loading_message = Languages::GetLanguage() == Language::Russian
                                      ? " Пожалуйста, подождите, скачивается обновление."
                                      : " Please wait, the update is downloading.";
    std::set<Loadable> tried;
    float done_percent = 0;
    float load_percent = 0;
    Ref<ServiceMessage> service_mes;
};

}  // namespace

Routine LoadResourcesAction() {
    if (HasPendingLoadables()) {
        LoadResources resources;
        co_await resources.Run();
        Loader().loaddable_list.clear();
    } else {
        Loader().loaddable_list.clear();
        Trace("Not found waiting respurces for target scene");
        co_await NextFrame();
    }
}

}  // namespace dentwell::Zelq::SceneLoaderBase
