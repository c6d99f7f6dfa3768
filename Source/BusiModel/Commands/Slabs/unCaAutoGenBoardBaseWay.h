#pragma once
// The generation steps the slab commands share: the centre lines of the
// picked beams, foundation beams and walls are split at their junctions,
// merged where they overlap and classified into closed loops, and each loop
// becomes the outline of a new slab of the current component definition.
#include "BusiModel/Commands/PlanView/unCaBaseImageMediator.h"
#include "BusiModel/Shapes/unCaLinesClassifier.h"
#include "Platform/Core/TObject.h"

#include <vector>

class TCaDigitizerShape;
class TCaImageMediator;
class TCaImageProxy;
class TCaProject;

class TCaAutoGenBoardBaseWay : public TObject {
public:
    // The project the shapes are looked up in: the program's document's
    // unless another is given.
    explicit TCaAutoGenBoardBaseWay(TCaProject* Project = TCaBaseImageMediator::GetProject());
    ~TCaAutoGenBoardBaseWay() override = default;

    void SetMediator(TCaImageMediator* Mediator) { FMediator = Mediator; }
    void SetProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    TCaLinesClassifier& GetClassifier() { return FClassifier; }

    // The closed loops of the shapes' centre lines, tiny pieces dropped and
    // collinear neighbours joined; the mediator's draw mode ends. Empty
    // without a project or a sheet shown.
    TGCompLoopList BuildLoops(const std::vector<TCaDigitizerShape*>& Shapes);
    // Starts a slab of the current definition on the current sheet and gives
    // it the points as vertices; false, and nothing touched, when the start
    // fails or the new shape is no component shape.
    bool CreateBoard(const TArrayGPointF& Points);
    // Unselects the selected shapes of the list and empties it.
    static void ClearPicks(std::vector<TCaDigitizerShape*>& List);

    // The centre lines of the straight line areas, split where they meet
    // each other (or where connected shapes' lines would meet).
    TGCompLineSegList SplitAtJunctions(const TGCompLineSegList& Segments);
    // Whether the shapes of the two ID paths are connected: one lists the
    // other among its intersecting shapes, or both meet the same pillar (a
    // beam) or the same pile cap or footing (a foundation work).
    bool IsConnected(const std::string& First, const std::string& Second);

protected:
    // Starts drawing the current definition on the current sheet through the
    // mediator; whether a shape was started.
    virtual bool StartDrawComponent();
    // Ends the mediator's drawing.
    virtual void EndDrawMode();

private:
    TCaDigitizerShape* FindShape(const std::string& IDPath);

    TCaProject* FProject;
    TCaImageMediator* FMediator = nullptr;
    TCaImageProxy* FProxy = nullptr;
    TCaLinesClassifier FClassifier;
};
