#pragma once
// The colour edit of the board's small dialogs: a button filled with its
// colour that opens the colour chooser; the chosen colour keeps the alpha of
// the one it replaces.
#include "Platform/Graphics/kvldColorConvert.h"

#include <QToolButton>

namespace kvld {

class TColorButton : public QToolButton {
    Q_OBJECT

public:
    explicit TColorButton(QWidget* Parent = nullptr);

    TColor32 GetColor() const { return FColor; }
    void SetColor(TColor32 Color);

private:
    void Choose();

    TColor32 FColor = 0xFF000000;
};

} // namespace kvld
