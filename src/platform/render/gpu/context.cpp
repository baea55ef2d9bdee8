#include "platform/render/gpu/context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/device/application.h"
#include "platform/device/window_fit.h"
#include "platform/scene/engine.h"
#include "platform/storage/preferences.h"

namespace dentwell {
namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};
constexpr std::string_view kWindowSizeKey = "WindowSize";
constexpr std::string_view kMaximisedKey = "WindowMaximised";

/// The size the window had when it was last left in a window, if the game keeps it.
glm::ivec2 OpeningSize(glm::ivec2 asked) {
    if (!Engine::Options().reopenWindowAsLeft) return asked;
    const std::string kept = Preferences::GetString(kWindowSizeKey);  // the pieces below point into it
    const auto sides = Split(kept, 'x');
    if (sides.size() != 2) return asked;
    const glm::ivec2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    return glm::all(glm::greaterThanEqual(size, kSmallestWindow)) ? size : asked;
}

class WindowContext final : public GraphicsContext {
public:
    ~WindowContext() override {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Open(glm::ivec2 size) {
        StartVideo();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        size = OpeningSize(size);
        window = SDL_CreateWindow("Dentwell", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) throw FatalError("OpenGL ES 3 is not available: {}", SDL_GetError());
        SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
        // Left maximised, it comes back so, over the size it had before.
        if (Engine::Options().reopenWindowAsLeft && Preferences::GetInt(kMaximisedKey) != 0) {
            SDL_MaximizeWindow(window);
            fitted = true;
        }
        // A late frame is shown at once, where the driver can, instead of halving the rate.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
        FollowWindow();
    }

    void FollowWindow() override {
        if (!fitted) fitted = FitWorkArea();
        FollowMode();
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(window, &size.x, &size.y);
        if (size.x > 0 && size.y > 0 && size != Screen::Size()) Screen::SetSize(size);
        if (Screen::Settings().sleepTimeout == Screen::SleepTimeout::NeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }

    void Present(unsigned framebuffer, glm::ivec2 size) override {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        SDL_GL_SwapWindow(window);
    }

private:
    /// Goes full screen or back as the game wishes, and keeps the size of the window while it is one, and whether it
    /// is maximised.
    void FollowMode() {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (full != Screen::IsFullScreen()) {
            SDL_SetWindowFullscreen(window, Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            return;
        }
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        const bool maximised = (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED) != 0;
        if (!full) KeepMaximised(maximised);
        if (full || maximised || size == windowSize) return;
        windowSize = size;
        if (Engine::Options().reopenWindowAsLeft)
            Preferences::SetString(kWindowSizeKey, fmt::format("{}x{}", size.x, size.y));
    }

    /// Notes a change only, since the desktop may maximise the window some frames after it was asked to.
    void KeepMaximised(bool maximised) {
        const std::optional<bool> before = std::exchange(seenMaximised, maximised);
        if (!before || *before == maximised) return;
        if (Engine::Options().reopenWindowAsLeft) Preferences::SetInt(kMaximisedKey, maximised ? 1 : 0);
    }

    /// Makes the window and its title bar fit the desktop's work area, so that no edge is off screen, once the
    /// window manager has framed it. Tells whether that is done; a window nobody frames is done at once.
    bool FitWorkArea() {
        const Uint32 flags = SDL_GetWindowFlags(window);
        if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0 || (flags & SDL_WINDOW_MAXIMIZED) != 0) return true;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return true;
        WindowFrame frame;
        if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return true;
        if (frame.top + frame.left + frame.bottom + frame.right == 0) return ++unframedFrames > kFramesToWaitForFrame;
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        const DesktopArea fit = FitInWorkArea(size, {{usable.x, usable.y}, {usable.w, usable.h}}, frame);
        if (fit.size != size) {
            SDL_SetWindowSize(window, fit.size.x, fit.size.y);
            SDL_SetWindowPosition(window, fit.origin.x, fit.origin.y);
        }
        return true;
    }

    void StartVideo() {
        // Left to itself, SDL falls back on a driver whose windows nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
        videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoStarted) throw FatalError("There is no display to open a window on: {}", SDL_GetError());
    }

    static constexpr int kFramesToWaitForFrame = 120;

    bool videoStarted = false;
    bool fitted = false;
    int unframedFrames = 0;
    glm::ivec2 windowSize{0};
    std::optional<bool> seenMaximised;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

class OffScreenContext final : public GraphicsContext {
public:
    OffScreenContext() {
        constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
        }
        if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw FatalError("OpenGL ES 3 is not available off screen (EGL error {:#x})", eglGetError());
        }
    }

    // The display stays initialised: it belongs to the process, and the next run needs it too.
    ~OffScreenContext() override {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    // Waits, so that a frame takes as long as it would in a window.
    void Present(unsigned, glm::ivec2) override { glFinish(); }

private:
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLContext context = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<GraphicsContext> GraphicsContext::OpenWindow(glm::ivec2 size) {
    auto context = std::make_unique<WindowContext>();
    context->Open(size);
    return context;
}

std::unique_ptr<GraphicsContext> GraphicsContext::OpenOffScreen() { return std::make_unique<OffScreenContext>(); }

}  // namespace dentwell
