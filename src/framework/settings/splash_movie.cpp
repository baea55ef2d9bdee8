/*
 * Registers a hook that plays the splash video over the full screen before the first scene, unless
 * its path is empty.
 */
#include "framework/settings/zelq_settings.h"
#include "platform/core/hook.h"
#include "platform/render/video.h"

namespace dentwell::Zelq::SplashMovie {
namespace {

void Play() {
    const std::string& path = ZelqSettings::settings().splash_video_path;
    if (!path.empty()) Video::PlayFullScreen(path, kWhite, VideoScaling::AspectFill);
}

const Hook kPlay{Phase::BeforeFirstScene, "SplashMovie", &Play};

}  // namespace
}  // namespace dentwell::Zelq::SplashMovie
