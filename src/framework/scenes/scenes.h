#pragma once

#include <span>

#include "platform/core/enum_names.h"

namespace dentwell::Zelq {

/// A scene is loaded by its member's name. `None` is the empty scene between two others, and never a target.
/// A scene that is no member here is one when `sceneNumbers` in project.yaml gives it a number.
enum class Scenes {
    None,
    MainMenu,
    RateMeScene,
    NewAdsDemo = 4,
    Level_1,
    Level_2,
    Level_3,
    Level_4,
    Level_5,
    Level_6,
    Level_7,
    Level_8,
    Level_9,
    Level_10,
    ShortSandBox,
    WAR,
    LongSandboxDown,
    LongSandBoxTop,
    Plane,
    City_1,
    Arena,
    Big_Tramplin,
    Crash,
    InitScene,
    Train,
    WipeOutLevel1,
    WipeOutLevel2,
    WipeOutLevel3,
    WipeOutLevel4,
    WipeOutLevel5,
    WipeOutLevel6,
    Halloween_1,
    Halloween_2,
    OceanCity,
    OceanCitySimple,
    DriftTutorial,
    WAR_Hell,
    DeadEndRun_LVL1,
    DeadEndRun_LVL2,
    DeadEndRun_LVL3,
    DeadEndRun_LVL4,
    DeadEndRun_LVL5,
    DeadEndRun_LVL6,
    DeadEndRun_LVL7,
    DeadEndRun_LVL8,
    DeadEndRun_LVL9,
    DeadEndRun_LVL10,
    WAR_DOME,
    OceanCitySandbox,
};

/// `Default` is the settings' method, and `None` a fade of no length.
enum class TransitionMethod { Default, Tween, None };

enum class FadeType { Standard, FillAmount, Animation };

/// As a fade's duration: the one in the settings.
inline constexpr float kDefaultFade = -1;

}  // namespace dentwell::Zelq

namespace dentwell {

/// The members, and then the scenes that project.yaml numbers.
template <>
std::span<const EnumMember> EnumMembers<Zelq::Scenes>();

}  // namespace dentwell
