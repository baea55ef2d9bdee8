/*
 * Fetches the table of one language and hands it to the callback given at construction. An
 * identifier that is not a valid URL is read from the content or the bundled texts; a URL is
 * looked up in the cache first and downloaded if that yields nothing. Each source goes through the
 * same Parse, and an empty result tells the receiver to find a substitute.
 */
#include "framework/localization/loadable_lang_text.h"

#include "framework/localization/bundled_texts.h"
#include "framework/localization/localization_manager.h"
#include "platform/content/content_files.h"
#include "platform/core/clock.h"
#include "platform/device/device.h"
#include "platform/net/web_request.h"
#include "platform/storage/files.h"

namespace dentwell::Zelq {

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat textFormat, LoadResult result, Language language)
    : LoadableObject(path.PathResource(language, true, false)), format(textFormat), targetLang(language) {
    // On refusal `onDone` stays empty, which is the sign GetInstruction stops on.
    // TextFormat::Obsolete has no extension and so is refused here too, although
    // LocalizationText::TryParse can read it.
    if (LocalizationManager::FileExtension(format).empty()) {
        ZelqDebugExtensions::Error(ZelqDebug::Localization,
                                   "LoadableLangText are not supported text format " + EnumName(format));
    } else {
        onDone = std::move(result);
    }
}

float LoadableLangText::progress() const { return Repeat(Time::Now(), 1); }

std::string LoadableLangText::FileName() const {
    return fmt::format("{}{}", identifier(), LocalizationManager::FileExtension(format));
}

std::optional<LocalizationText> LoadableLangText::Parse(const std::optional<std::string>& content) const {
    if (!content || content->empty()) return std::nullopt;
    return LocalizationText::TryParse(*content, format, EnumName(targetLang));
}

Routine LoadableLangText::GetInstruction() {
    if (!onDone) co_return;
    if (!IsValidURL()) co_return onDone(LoadFromResources(), targetLang);

    const auto cachePath = GetCachePath(identifier());
    // A cached table that parses ends the load without asking the server whether it has changed.
    // Without a cache path the download still runs, but its result is not kept.
    auto cached = cachePath ? LoadFromCache(*cachePath) : std::nullopt;
    if (cached) co_return onDone(std::move(cached), targetLang);
    Routine download = Download(cachePath);
    co_await std::move(download);
}

// The path is taken by value so that the coroutine holds its own copy while it is suspended.
Routine LoadableLangText::Download(std::optional<std::filesystem::path> cachePath) {
    WebRequest request(FileName());
    while (!request.Poll()) co_await NextFrame();
    if (!request.Succeeded()) {
        ZelqDebugExtensions::Warning(ZelqDebug::Localization, fmt::format("{}: {}", FileName(), request.ErrorText()));
    }
    auto table = request.Succeeded() ? Parse(request.Body()) : std::nullopt;
    // Settled before the table is moved away. A body that did not parse is not written, so a
    // failed answer cannot come back from the cache later.
    const bool worthKeeping = table && cachePath;
    onDone(std::move(table), targetLang);
    if (!worthKeeping) co_return;

    // The receiver already has its table; waiting a frame keeps the file write out of the frame in
    // which the callback does its work.
    co_await NextFrame();
    TryLogged("LoadableLangText: Write cache error:", [&] { Files::WriteAtomically(*cachePath, request.Body()); });
}

std::optional<std::filesystem::path> LoadableLangText::GetCachePath(std::string_view url) {
    const auto folder = Files::CacheFolder() / "CachedText";
    if (!TryLogged("LoadableLangText", [&] { std::filesystem::create_directories(folder); })) return std::nullopt;
    // An identifier ending in "/texts_de" with version 1.4 gives "texts_de1.4.t". Without a slash,
    // npos + 1 wraps to 0 and the whole identifier is used. Since the folders before the last
    // slash are dropped, tables must differ in their last part.
    return folder / fmt::format("{}{}.t", url.substr(url.rfind('/') + 1), Device().version);
}

std::optional<LocalizationText> LoadableLangText::LoadFromCache(const std::filesystem::path& cachePath) const {
    std::optional<LocalizationText> table;
    TryLogged("LoadableLangText: Read cache error:", [&] { table = Parse(Files::Read(cachePath)); });
    // A file that gives no table is removed, so that it does not fail again on the next start.
    // Removing a file that was never there is no error for std::filesystem::remove.
    if (!table) TryLogged("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(cachePath); });
    return table;
}

std::optional<LocalizationText> LoadableLangText::LoadFromResources() const {
    std::optional<LocalizationText> table;
    TryLogged(fmt::format("LoadableLangText: could not read resources {}\n", identifier()), [&] {
        const std::optional<std::string> file = Content::ReadFile(FileName());
        // The bundled copy is used only when the content has no such file. A file that exists but
        // is empty counts as found and then fails in Parse.
        table = Parse(file ? file : BundledTexts::ReadFile(FileName()));
    });
    return table;
}

}  // namespace dentwell::Zelq
