#pragma once
// The atlas chooser "图集": the atlases of a hand-entered component's sub-class,
// a preview of the one clicked, and OK copying it into the component. Made for
// one choice by the parametric input form and shown modally.
#include "Forms/ShapeEditor/kvldAtlas.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QWidget;
class TCADViewerFrame;

class TfrmAtlas : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAtlas(QWidget* Parent = nullptr);

    kvld::TAtlasChooser& Logic() { return FLogic; }
    // Fills the tree for the component from the program's atlas store.
    void LoadForComponent(TCaManualInputComp* Component);
    // The same from Store (nullptr: an empty tree).
    void LoadAtlases(TCaManualInputComp* Component, const TCaAtlasStore* Store);

    QTreeWidget* tvAtlas;
    QWidget* Panel1;
    QWidget* Panel2;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    TCADViewerFrame* CADViewer;

    void tvAtlasClick();

private:
    kvld::TAtlasChooser FLogic;
};
