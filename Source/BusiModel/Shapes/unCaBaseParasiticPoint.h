#pragma once
// A vertex by which a hosted shape (a door, a window, a lintel) sits on an edge
// of its host shape: attached to two consecutive host vertices by their ID
// paths, at a fraction of the edge from the first. When the host's vertices
// move, are inserted or removed, the point follows.
#include "BusiModel/Geometry/unCaDigitizerPoint.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>

class TCaDigitizerShape;

class ICaParasiticPoint {
public:
    // The plan shape that owns the first host vertex; nullptr without one.
    virtual TCaDigitizerShape* GetHostShape() = 0;

protected:
    ~ICaParasiticPoint() = default;
};

class TCaBaseParasiticPoint : public TCaDigitizerPoint, public ICaParasiticPoint {
    KVLD_CLASS(TCaBaseParasiticPoint, TCaDigitizerPoint)
    KVLD_NEED_UNDO_REDO(true)

public:
    TCaBaseParasiticPoint() = default;

    // The host vertices, found by their paths (an object that is no digitizer
    // point counts as missing).
    TCaDigitizerPoint* GetFirstPoint();
    TCaDigitizerPoint* GetSecondPoint();
    // A different vertex stores its path (empty for nullptr) and, for a vertex,
    // recomputes the ratio.
    void SetFirstPoint(TCaDigitizerPoint* Vertex);
    void SetSecondPoint(TCaDigitizerPoint* Vertex);
    std::string GetFirstPath() const { return FFirstPath.str(); }
    std::string GetSecondPath() const { return FSecondPath.str(); }
    bool IsHostedBy(TCaPoint* Vertex);
    TCaDigitizerShape* GetHostShape() override;

    double GetPPO() const { return FPPO; }
    bool GetPOS() const { return FPOS; }
    // PPO := distance to the first vertex over the way through the point to the
    // second (-1 when that is within 0.01 of 0); POS := true.
    void UpdateRatio();
    // Onto the edge at PPO (onto the second vertex for PPO -1); with only the
    // first vertex onto it.
    void UpdatePosition();
    // Vertex, one of the two host vertices, moved: the point takes its place
    // again from PPO (UpdatePosition); hosts of other kinds keep it otherwise.
    virtual void HostVertexMoved(TCaPoint* HostVertex);
    // Along the host edge only, sliding on to the neighbouring edge at its ends.
    void MoveBy(double DX, double DY) override;
    // The host inserted P between the two host vertices: the point keeps the
    // nearer half.
    void OnHostVertexInserted(TCaDigitizerPoint* P);
    // The host removed P, one of the two host vertices.
    void OnHostVertexRemoved(TCaDigitizerPoint* P);
    // The direction of the host edge (Y down), else that of the first vertex.
    double GetAngle() override;

    // The host (of the first host vertex, else of the second) forgets the point.
    void DetachFromHost();
    // DetachFromHost, then the base behaviour.
    void BeforeRemove(TObject* Owner) override;
    // Only from another parasitic point, as a digitizer point copies.
    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;
    // The digitizer point's attributes without Z, then FP, SP, PPO, POS.
    std::string GetXmlAttributes() override;
    // The digitizer point's attributes, then FP, SP, PPO and POS, which the
    // element must carry.
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;

private:
    // Resolved on every use, so that a vertex freed meanwhile is never touched.
    TCaDigitizerPoint* Resolve(const kvld::PageString& Path);
    void MoveTo(const GPointF& P);
    GPointF Place() const { return {GetX(), GetY()}; }

    kvld::PageString FFirstPath;
    kvld::PageString FSecondPath;
    double FPPO = -1;
    bool FPOS = false;
};

class TCaBaseParasiticPointMemenTo : public TCaDigitizerPointMemenTo {
    KVLD_CLASS(TCaBaseParasiticPointMemenTo, TCaDigitizerPointMemenTo)
};

namespace kvld {
// The direction (Y down) of the tangent of an arc about C at P.
double ArcTangentAngle(const GPointF& P, const GPointF& C);
void RegisterParasiticPointClasses();
void UnregisterParasiticPointClasses();
} // namespace kvld
