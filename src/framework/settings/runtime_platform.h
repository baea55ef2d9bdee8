#pragma once

namespace dentwell::Zelq {

enum class RuntimePlatform { Android, iOS, MacOS, Windows, Linux };

/// Whose store, links and rules apply: `platform` in device.yaml, by default Android on a mobile device.
RuntimePlatform GetTargetPlatform();

}  // namespace dentwell::Zelq
