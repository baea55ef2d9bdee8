/*
 * Builds the developer menu in code and fills it from the framework's extensions. ShowWindow puts
 * the component on a fresh canvas and starts CreateGUI, which lays the parts out from top to
 * bottom over several frames. A running depth links the steps: a part is placed at the depth
 * reached so far, and the new depth sets the height of the scroll content. CreateMainContainer and
 * CreateLoadingCover have to come first, since the other steps use the rects they store.
 * CloseWindow runs the closing extensions and loads the scene the menu was opened from.
 */
#include "services/hidden_menu/hidden_window.h"

#include "framework/hidden_menu/hidden_menu_extension.h"
#include "framework/layout/canvas_constructor.h"
#include "framework/settings/const_settings.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/device/hardware.h"
#include "platform/device/safe_area.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "services/hidden_menu/test_helper.h"
#include "services/rating/in_app_review.h"

namespace dentwell {

namespace {

using Ui = Zelq::CanvasConstructor;
using Extension = Zelq::HiddenMenuExtensionAttribute;
using Kind = Zelq::HiddenMenuExtension;

// In canvas units.
constexpr float rightScrollOffset = 25;
constexpr float singleControllLineHeight = 70;
constexpr float kInfoLineHeight = 30;
constexpr float kTopGap = 5;
constexpr float kFirstContentHeight = 1000;

constexpr int kControlsInWideRow = 7;
constexpr int kControlsInNarrowRow = 4;
constexpr Anchors kAlongTop{{0, 1}, {1, 1}};
constexpr Vec2 kTopPivot{0.5f, 1};

constexpr Color kBackground{0, 0.208f, 0.208f};
constexpr Color kScrollHandle{0.63f, 1, 0.63f};
constexpr Color kCover{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color kProgress{0.3f, 1, 0.3f};

RectTransform& Paint(RectTransform& rect, Color color) {
    rect.gameObject().AddComponent<Image>()->SetColor(color);
    return rect;
}

std::string FixedInfoLines() {
    const DeviceInfo& device = Device();
    return fmt::format("{0}: <b>{1}</b>\nDentwell engine: <b>{1}</b> Prototype: <b>{2}</b>\n", device.identifier,
                       device.version, Zelq::ConstSettings::version) +
           fmt::format("Core: {}x{}hz {} RAM: {} GPU: {}\n", Hardware::ProcessorCount(), Hardware::ProcessorMhz(),
                       device.operatingSystem, device.memoryMb, Hardware::GraphicsMemoryMb());
}

/// Gives the number of rows.
int AddUtilityRows(RectTransform& rows) {
    // A square screen counts as narrow and gets four controls to a row.
    const int perRow = Screen::Width() > Screen::Height() ? kControlsInWideRow : kControlsInNarrowRow;
    int rowCount = 0;
    int attached = 0;
    Ref<RectTransform> row;
    for (const Extension* extension : Extension::FindExtensions(Kind::Utility)) {
        // A new row begins when the number attached so far is a multiple of the row size. Nine
        // controls that all attach, at four to a row, give rows of 4, 4 and 1.
        if (attached % perRow == 0) {
            row = Ui::AddHorizontal(rows);
            ++rowCount;
        }
        if (extension->Attach(*row)) ++attached;
    }
    return rowCount;
}

}  // namespace

void HiddenWindow::ShowWindow(const std::string& backToScene) {
    const Ui root("HiddenMenu", Ui::CreateSimpleCanvas());
    HiddenWindow& window = *root.baseObject->AddComponent<HiddenWindow>();
    window.backToSceneName = backToScene;
    window.StartRoutine(window.CreateGUI());
}

Routine HiddenWindow::CreateGUI() {
    co_await NextFrame();
    // Turns the safe area's offset from screen pixels into canvas units: 100 pixels on a screen
    // 2000 high, with a canvas of 1000 units, give 50.
    const float safeAreaTopOffset =
        RectTransform::Of(*this).Height() * Screen::SafeArea().min.y / static_cast<float>(Screen::Height());
    float contentHeight = safeAreaTopOffset + kTopGap;
    CreateMainContainer();
    CreateLoadingCover();
    co_await NextFrame();
    ShowProgress(0.4f, kFirstContentHeight);
    co_await NextFrame();
    contentHeight += CreateProjectInfoText(contentHeight);
    ShowProgress(0.5f, contentHeight);
    co_await NextFrame();
    contentHeight += CreateControllLines(contentHeight);
    ShowProgress(0.7f, contentHeight);
    co_await NextFrame();
    // This call gives a depth and not a height, so its result is the full content height and is
    // not added to the earlier one.
    ShowProgress(0.9f, CreateControllBlocks(contentHeight));
    // The parent of the progress bar is the cover, so both go and the finished menu can be used.
    Destroy(loadProgressRect->ParentRect()->gameObject());
}

void HiddenWindow::CreateMainContainer() {
    mainContentTran = Ui::AddRectView(Paint(RectTransform::Of(*this), kBackground), kFirstContentHeight);
    // The content is 25 units narrower than the view. Moving it left by half of that puts the
    // whole gap at the right, where the scrollbar stands.
    mainContentTran->SetAnchoredPosition({-rightScrollOffset / 2, 0});
    RectTransform& view = *mainContentTran->ParentRect();
    const Rect safe = Screen::SafeArea();
    const auto width = static_cast<float>(Screen::Width());
    // The side edges of the safe area become fractions of the screen width: 100 to 1900 out of
    // 2000 pixels gives 0.05 to 0.95. The view keeps its full height, because the vertical offset
    // is already in the starting depth.
    view.SetAnchors({safe.min.x / width, 0}, {safe.Max().x / width, 1});

    RectTransform& bar = Ui::AddObject("Scroll", view, {{1, 0}, {1, 1}}, {{}, {rightScrollOffset, 0}}, {1, 0.5f});
    Paint(bar, kWhite.WithAlpha(0.7f));
    RectTransform& handle = Paint(Ui::AddObject("Handle", bar), kScrollHandle);
    view.GetComponent<ScrollRect>()->verticalScrollbar =
        bar.gameObject().AddComponent<Scrollbar>([&](Scrollbar& scrollbar) { scrollbar.handleRect = handle; });
}

void HiddenWindow::CreateLoadingCover() {
    RectTransform& cover = Paint(Ui::AddObject("Loading", RectTransform::Of(*this)), kCover);
    loadProgressRect = Paint(Ui::AddObject("Progress", cover), kProgress);
    loadProgressRect->Place({{0.1f, 0.5f}, {0.2f, 0.5f}}, {}, {0, singleControllLineHeight});
}

void HiddenWindow::ShowProgress(float rightEnd, float contentHeight) const {
    // Only the right end moves. The left one stays at 0.1, where CreateLoadingCover put it.
    loadProgressRect->SetAnchorMax({rightEnd, 0.5f});
    mainContentTran->SetSizeDelta({-rightScrollOffset, contentHeight});
}

float HiddenWindow::CreateProjectInfoText(float contentHeight) const {
    std::string info = FixedInfoLines();
    Extension::AttachExtensions(Kind::BuildInfo, info);
    // Counted after the extensions have added their text and before the last newline is dropped,
    // so each newline stands for one line. The three fixed lines alone give 3 x 30 = 90 units.
    const float height = kInfoLineHeight * static_cast<float>(std::ranges::count(info, '\n'));
    if (info.ends_with('\n')) info.pop_back();
    Text& text = Ui::AddText(std::move(info), *mainContentTran, height, contentHeight);
    text.SetColor(kWhite);
    text.SetFontSize(kInfoLineHeight);
    text.SetAlignment(TextAnchor::UpperCenter);
    text.outline.width = 1;
    return height;
}

float HiddenWindow::CreateControllLines(float contentHeight) {
    RectTransform& rows = Ui::AddVertical(*mainContentTran);
    RectTransform& first = Ui::AddHorizontal(rows);
    Ui::AddButton(first, "Rate app", &Zelq::InAppReview::OpenBrowser);
    Ui::AddToggle(first, "Test Helper", TestHelper::IsOn(), [](Ui::ChangeToggle&, bool on) { TestHelper::Switch(on); });
    Ui::AddButton(first, "Clear data", &Preferences::DeleteAll);
    Ui::AddButton(first, "Close", {this, &HiddenWindow::CloseWindow});
    int rowCount = 1 + AddUtilityRows(rows);
    rowCount += Extension::AttachExtensions(Kind::GUILine, rows);
    // The fixed row, two utility rows and one extension line make 4 x 70 = 280 units. The rows can
    // be placed only now that their number is known.
    const float height = singleControllLineHeight * static_cast<float>(rowCount);
    rows.Place(kAlongTop, {0, -contentHeight}, {0, height}, kTopPivot);
    return height;
}

float HiddenWindow::CreateControllBlocks(float contentHeight) const {
    // Each block starts at the depth the one before it left in contentHeight. With no blocks the
    // depth comes back unchanged.
    for (const Extension* block : Extension::FindExtensions(Kind::GUIBlock))
        block->Attach(*mainContentTran, contentHeight);
    return contentHeight;
}

void HiddenWindow::CloseWindow() {
    // The load is asynchronous, so the button can be clicked again before the scene changes. The
    // flag keeps a second click from running the closing extensions and the load twice.
    if (std::exchange(closing, true)) return;
    Extension::AttachExtensions(Kind::OnClosed);
    SceneManager::LoadSceneAsync(backToSceneName);
}

}  // namespace dentwell
