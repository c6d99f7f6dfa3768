#pragma once
// What the four steel setting page frames share: a toolbar over a grid that
// shows a page logic's provider, columns from a table, rows 18 pixels high,
// and the program's cell colours with the key column pale yellow.
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QWidget>

#include <initializer_list>
#include <string>

class QToolBar;
class TThunderDataProvider;
class TThunderGrid;

namespace kvld {
class TSteelSettingPage;
}

struct TSteelSettingColumn {
    const char* FField;
    const char* FTitle;
    int FWidth;
};

// Holds a frame's page logic ahead of the frame base, which links its grid to it.
template <class TPage> struct TSteelPageHolder {
    TPage FLogic;
};

class TSteelSettingFrame : public QWidget {
public:
    TSteelSettingFrame(QWidget* Parent, kvld::TSteelSettingPage& Page, std::initializer_list<TSteelSettingColumn> Columns,
                       TThunderGrid* Grid = nullptr);
    ~TSteelSettingFrame() override;

    TThunderGrid& Grid() const { return *FGrid; }
    QToolBar& ToolBar() const { return *FToolBar; }
    void CloseEditor();
    // The shared colours, then the key column pale yellow with black text.
    void KeyColumnColours(const char* KeyField);

private:
    TThunderDataProvider& FProvider;
    QToolBar* FToolBar;
    TThunderGrid* FGrid;
};
