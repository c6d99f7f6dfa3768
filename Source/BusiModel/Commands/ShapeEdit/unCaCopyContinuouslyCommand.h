#pragma once
// "连续复制": the selection of the current sheet is copied once per picked
// target point, displaced by the vector from a snapped base point that stays
// picked, so that copy after copy can be dropped until the command ends. The
// rotation dialog turns the pending copies about the base point. Each copy is
// one undo transaction of the starter; a copy that the undo store cannot take
// back clears the history.
#include "BusiModel/Commands/Framework/unCaBaseCommand.h"
#include "BusiModel/Commands/Framework/unCaImageCommandIntf.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <memory>
#include <vector>

class TCaBluePrint;
class TCaBluePrintComponent;
class TCaClipBoard;
class TCaDigitizerShape;
class TCaProject;

class TCaCopyContinuouslyCommand : public TCaBaseCommand, public ICaImageCommand {
    KVLD_CLASS(TCaCopyContinuouslyCommand, TCaBaseCommand)

public:
    TCaCopyContinuouslyCommand();
    ~TCaCopyContinuouslyCommand() override;

    TCaImageMediator* GetMediator() const { return FMediator; }
    void SetMediator(TCaImageMediator* Mediator) override { FMediator = Mediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    void SetProxy(TCaImageProxy* Proxy) override { FProxy = Proxy; }

    void AddPoint(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    // With the target: the copy, then the base point is picked again.
    void DoPointAdded() override;
    bool DoExecute() override;
    bool Start() override;
    bool Finish() override;
    bool CanFinish() override { return true; }
    bool HasHint() override { return true; }
    void GetHint(std::string& Hint) override;
    void MouseDown(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseMove(int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void MouseUp(TCaMouseButton Button, int Shift, int X, int Y, TCaImagePoint ImagePoint) override;
    void Paint(kvld::TBitmap32& Buffer, int X, int Y, TCaImagePoint ImagePoint) override;
    // Adds the point only while none is held.
    virtual void SetBasePoint(int Shift, int X, TCaImagePoint ImagePoint, int Y);

    // The rotation dialog: the pending copies turn about the base point by the
    // change of the angle (degrees), only while just the base point is held.
    void RotatePreview(double AngleDelta);
    double GetRotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(double Value) { FRotationAngle = Value; }

    const std::vector<TObject*>& GetPreviewShapes() const { return FPreviewShapes; }
    TCaClipBoard& GetClipboard() const { return *FClipboard; }
    bool GetPasteOk() const { return FPasteOk; }
    bool GetNeedsHistoryCut() const { return FNeedsHistoryCut; }
    GPointF GetTarget() const { return FTarget; }

private:
    struct TFirstPoint {
        int Shift = 0;
        int X = 0;
        int Y = 0;
        TCaImagePoint ImagePoint;
    };

    TCaBluePrint* Sheet() const;
    void CollectSelection();
    void PasteCopies();
    void PlacePastedShape(TObject* Copy, TObject* Pasted);

    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    GPointF FTarget;
    TFirstPoint FFirst;
    std::vector<TObject*> FPreviewShapes;
    std::unique_ptr<TCaClipBoard> FClipboard;
    double FRotationAngle = 0;
    bool FPasteOk = true;
    bool FNeedsHistoryCut = false;
};
