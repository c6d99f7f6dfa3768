#pragma once
// The common base of the project's axis nets: a rotation angle and four axis
// lists, one per side, which the net owns.
#include "BusiModel/AxisNet/unCaAxisList.h"
#include "BusiModel/Foundation/unCaNotification.h"

class TCaBaseAxisNet : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseAxisNet, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseAxisNet();
    ~TCaBaseAxisNet() override;

    // Then makes the net the owner of its four axis lists again, so that they
    // take their IDs in the net's project.
    void SetOwner(TObject* Owner) override;

    // Degrees.
    double GetRotateAngle() const { return FRotateAngle; }
    void SetRotateAngle(double Angle) { FRotateAngle = Angle; }

    TCaAxisList& GetDownAxisList() { return FDownAxisList; }
    TCaAxisList& GetLeftAxisList() { return FLeftAxisList; }
    TCaAxisList& GetUpAxisList() { return FUpAxisList; }
    TCaAxisList& GetRightAxisList() { return FRightAxisList; }
    // The list of that side; nullptr for a value outside the four sides.
    TCaAxisList* GetAxisList(int Side);

private:
    void OwnLists();

    double FRotateAngle = 0;
    // Members, so that they live where the net lives: in the pages exactly when
    // the net is.
    TCaAxisList FLeftAxisList{atLeft};
    TCaAxisList FDownAxisList{atDown};
    TCaAxisList FRightAxisList{atRight};
    TCaAxisList FUpAxisList{atUp};
};
