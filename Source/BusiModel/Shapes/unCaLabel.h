#pragma once
// The label of a plan shape: a note whose text is the label text of the
// shape's component, placed on the shape when AutoCenter is set.
#include "BusiModel/Shapes/unCaNote.h"

class TCaDrawingShape;

// The label of a plan shape: the shape is found through the sheet by the
// label's ID path.
class TCaLabel : public TCaNote {
    KVLD_CLASS(TCaLabel, TCaNote)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaLabel();

    // The plan shape whose label path is this label's; nullptr when none.
    TCaDrawingShape* GetHost();
    void ApplyNoteSetting() override;
    void GetText(std::string& Text) override;
    // Centres a W x H area at the box's top left on the host's region.
    void AutoPlace(kvld::TNoteBox& Box, double W, double H) override;
    bool ScalesWithZoom() override;
    bool GetSelected() const override;
    // The host forgets its label.
    void BeforeRemove(TObject* Sender) override;
    TObject* CreateCopyFor(TObject* TargetProject, TObject* Context, TObject* Item) override;

protected:
    bool ShowsHandles() override;
};
