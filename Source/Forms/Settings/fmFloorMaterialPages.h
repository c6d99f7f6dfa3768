#pragma once
// The page "材质设置" of the floors-and-drawings frame: the inner page
// control `pgcFloor_Material` with its nine material grids over the frame's
// working material tables (the slab tab hidden), each with its delete action,
// and the default foundation top below the foundation grid.
#include "Forms/Settings/kvldMaterialPages.h"

#include <QWidget>

#include <array>

class QAction;
class QLineEdit;
class QSplitter;
class QTabWidget;
class TThunderGrid;

class TFloorMaterialPages : public QWidget {
public:
    TFloorMaterialPages(kvld::TMaterialPages& Logic, QWidget* Parent);
    ~TFloorMaterialPages() override;

    QTabWidget& pgcFloor_Material() const { return *FPages; }
    TThunderGrid& Grid(kvld::TMaterialPage Page) const { return *FGrids[static_cast<std::size_t>(Page)]; }
    // nullptr for the pages that delete nothing.
    QAction* DeleteAction(kvld::TMaterialPage Page) const { return FDeletes[static_cast<std::size_t>(Page)]; }
    QLineEdit* edtJCDBG;

    // After a load: every grid shown again, row 1 selected, delete actions set.
    void RefreshGrids();

private:
    QWidget* BuildPage(kvld::TMaterialPage Page);
    QSplitter* BuildLintelSplitter(TThunderGrid& Grid, QWidget* Sheet);
    void UpdateDeleteAction(kvld::TMaterialPage Page);
    void DeleteSelected(kvld::TMaterialPage Page);

    kvld::TMaterialPages& FLogic;
    QTabWidget* FPages;
    std::array<TThunderGrid*, kvld::kMaterialPageCount> FGrids{};
    std::array<QAction*, kvld::kMaterialPageCount> FDeletes{};
};
