#pragma once
// Finds the drawing frames of a CAD backdrop. The user picks one frame of each
// kind (a closed four-vertex polyline, or one of four lines forming a frame);
// every entity of the same layer and class becomes a candidate, the large
// rectangles among them are the frames, a line frame around another line
// frame gives way to the inner one, and the best title text inside a frame
// names it.
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"

#include <optional>
#include <string>

class TCaWorkspaceData;
class TCaWorkspaceDataList;

class TCaWorkspaceDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaWorkspaceDistinguish, TCaCADDistinguishBase)

public:
    explicit TCaWorkspaceDistinguish(TObject* Command = nullptr);

    // The frame under the drawing point, its like entities gathered as
    // candidates; none for a small box, a short line or a line that closes no
    // frame with the candidates.
    std::optional<kvld::cad::TCadEntityHandle> PickFrameAt(double X, double Y);
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override { return PickFrameAt(X, Y); }
    // List := every frame among the candidates: polyline frames first (begin
    // point the top-left corner on screen), then line frames (begin point the
    // bottom-left corner on screen). Each record keeps its rectangle in
    // drawing units as well.
    void FindFrames(TCaWorkspaceDataList& List);
    // The best-scoring title text wholly inside the rectangle; empty when none
    // scores.
    std::string FindName(const kvld::TCadRect& Rect) const;
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override { Text = FindName(Rect); }

    // Whether a right click has anything to recognise: a candidate polyline or
    // four candidate lines.
    bool HasCandidates();

private:
    std::optional<kvld::cad::TCadEntityHandle> PickFrameLine(const kvld::cad::TCadEntityHandle& Line);
    // Out := the long candidates that can be sides of one rectangle with the
    // line, then the line; short candidates leave Candidates for good, and
    // those in Skip are passed over.
    void CollectFrameNeighbours(const kvld::cad::TCadEntityHandle& Line, kvld::TCadEntityList& Candidates,
                                kvld::TCadEntityList& Out, const kvld::TCadEntityList* Skip = nullptr);
    bool LineClosesFrame(const kvld::cad::TCadEntityHandle& Line);
    // A line rectangle of image corners A (from its minimum drawing corner) and
    // B may replace a found frame strictly around it; false when it lies
    // strictly around one itself.
    bool AdmitLineFrame(TCaWorkspaceDataList& List, double AX, double AY, double BX, double BY) const;
    void AppendRecord(TCaWorkspaceDataList& List, kvld::cad::TCadPoint First, kvld::cad::TCadPoint Second);
};
