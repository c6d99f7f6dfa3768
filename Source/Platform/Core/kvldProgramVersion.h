#pragma once
// The version text of the workbench, written into every project it saves.

namespace kvld {

inline constexpr const char* kProgramVersion = "V1.0.0(Build261219)";

inline const char* ProgramVersionText() { return kProgramVersion; }

} // namespace kvld
