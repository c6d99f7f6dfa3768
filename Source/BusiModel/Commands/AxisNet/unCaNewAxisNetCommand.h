#pragma once
// The commands of the axis-net editor that create a net at a pick: an
// orthogonal, an oblique or an arc net without axes (the user then types its
// spacings into the dialog's grid). A release of any mouse button creates the
// net in one undo step and ends the command. The first net of a project also
// fixes the origin of the axis system at the pick.
#include "BusiModel/Commands/AxisNet/unCaAxisNetEditCommand.h"

#include <memory>
#include <string>

class TCaAxisNetList;
class TCaAxisNetListLink;
class TCaBaseAxisNet;

class TCaNewAxisNetCommand : public TCaAxisNetEditCommand {
    KVLD_CLASS(TCaNewAxisNetCommand, TCaAxisNetEditCommand)

public:
    void SetNetInfo(std::string_view Name, double Rotation) override;

    // Shown until the first press.
    void GetHint(std::string& Hint) override { Hint = "请选择轴网的起点位置"; }
    // Any button: the pressed point is the image point.
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // Any button: the release point is kept, then the net is created.
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // One net in one undo step, then the command finishes and the sheet's snap
    // point is cleared. Always true.
    bool DoExecute() override;

    TCaImagePoint GetReleasePoint() const { return FReleasePoint; }
    const std::string& GetNetName() const { return FNetName; }
    double GetRotation() const { return FRotation; }

protected:
    // The list the net goes into; the link's has-axis-net flag is set already.
    virtual TCaAxisNetList* TakeList(TCaAxisNetListLink& Link);
    // The first net of the list fixes the axis system's origin.
    virtual void FixOrigin(TCaAxisNetList& List, TCaAxisNetListLink& Link);
    virtual std::unique_ptr<TCaBaseAxisNet> NewNet() const = 0;

    TCaImagePoint FReleasePoint;
    std::string FNetName;
    double FRotation = 0;
};

// The orthogonal net ("正交轴网"): the first net puts the sheet's reference
// point and the list's base point at the pressed point.
class TCaNewOrthoAxisNetCommand : public TCaNewAxisNetCommand {
    KVLD_CLASS(TCaNewOrthoAxisNetCommand, TCaNewAxisNetCommand)

protected:
    TCaAxisNetList* TakeList(TCaAxisNetListLink& Link) override;
    void FixOrigin(TCaAxisNetList& List, TCaAxisNetListLink& Link) override;
    std::unique_ptr<TCaBaseAxisNet> NewNet() const override;
};

// The arc net ("圆弧轴网"): the first net puts only the list's base point at the
// release point.
class TCaNewArcAxisNetCommand : public TCaNewAxisNetCommand {
    KVLD_CLASS(TCaNewArcAxisNetCommand, TCaNewAxisNetCommand)

protected:
    std::unique_ptr<TCaBaseAxisNet> NewNet() const override;
};

// The oblique net ("斜交轴网"), with the angle between its axes.
class TCaNewHeteroAxisNetCommand : public TCaNewAxisNetCommand {
    KVLD_CLASS(TCaNewHeteroAxisNetCommand, TCaNewAxisNetCommand)

public:
    using TCaNewAxisNetCommand::SetNetInfo;
    void SetNetInfo(std::string_view Name, double Rotation, double AxisAngle);
    double GetAxisAngle() const { return FAxisAngle; }

protected:
    std::unique_ptr<TCaBaseAxisNet> NewNet() const override;

private:
    double FAxisAngle = 45;
};
