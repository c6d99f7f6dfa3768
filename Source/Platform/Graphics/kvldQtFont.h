#pragma once
// The fonts of the drawing layer's texts, for the Qt units of the layer.
#include "Platform/Graphics/kvldCanvas32.h"
#include "Platform/Graphics/kvldQtText.h"

#include <QFont>
#include <QGuiApplication>

#include <algorithm>

namespace kvld {

// Fonts exist only under a GUI application; without one (command-line tools,
// model tests) texts are neither measured nor drawn.
inline bool HasFonts() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

inline QFont QFontOf(const TTextFont& Font)
{
    QFont font(ToQString(Font.Name));
    font.setPointSize(std::max(Font.Size, 1));
    return font;
}

} // namespace kvld
