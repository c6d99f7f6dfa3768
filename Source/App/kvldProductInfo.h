#pragma once
// The settings of the build that the start-up shows: the application's title,
// the product's name and years on the splash, the version and its tag, and the
// maker's two web addresses.
namespace kvld {

inline constexpr const char* kApplicationTitle = "KVLD2010";
inline constexpr const char* kProductName = "KVLD2010 工程量与钢筋计算";
inline constexpr const char* kProductYears = "2010-2026";
inline constexpr const char* kSplashVersion = "V4.8.0(Build180912)";
inline constexpr const char* kSplashVersionTag = "Linux";
inline constexpr const char* kMakerWebsite = "https://kvld2010.example.org/";
inline constexpr const char* kMakerContactPage = "https://kvld2010.example.org/contact";
// The program's running lock.
inline constexpr const char* kRunningLockName = "KVLDRunning";

} // namespace kvld
