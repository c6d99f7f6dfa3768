#pragma once
// The system's font names (宋体 and the others its forms and drawings ask for) map
// to the CJK font that the setup script installs.
namespace kvld {

// Registers the substitutions with Qt's font matching; call once at start-up.
void InstallFontSubstitutes();

} // namespace kvld
