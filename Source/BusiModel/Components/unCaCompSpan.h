#pragma once
// The geometry common to all beam spans: a start, an end and an arc point, an
// arc flag, the component the span belongs to, its length and its width.
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCaSpanPoint;

class TCaCompSpan : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaCompSpan, TCaPersistentBaseItem)

public:
    TCaCompSpan();
    ~TCaCompSpan() override;

    TCaSpanPoint* GetStartPoint() const { return FStartPoint.get(); }
    TCaSpanPoint* GetEndPoint() const { return FEndPoint.get(); }
    // The point on the arc between the ends (the middle point of arc spans).
    TCaSpanPoint* GetArcPoint() const { return FArcPoint.get(); }
    // Each moves the point, then recomputes the length.
    void SetStartPoint(double X, double Y);
    void SetEndPoint(double X, double Y);
    void SetArcPoint(double X, double Y);
    std::uint8_t GetIsArc() const { return FIsArc; }
    void SetIsArc(std::uint8_t Value) { FIsArc = Value; }
    std::string GetCompID() const { return FCompID.str(); }
    void SetCompID(std::string_view Value) { FCompID = Value; }
    double GetSpanLength() const { return FSpanLength; }
    // The straight distance from start to end.
    void UpdateLength();
    // Moves both ends; the arc point stays and the length is kept.
    void MoveBy(double DX, double DY);
    // (X, Y) lies strictly between the ends along the span's direction
    // (GetSegmentDirection, tolerance 0.1).
    bool IsPointBetweenEnds(double X, double Y) const;

    virtual double GetLineWidth() { return FLineWidth; }
    virtual void SetLineWidth(double Value) { FLineWidth = Value; }
    // Applied to the two ends only.
    virtual void RotateAndMove(double CX, double CY, double Angle, double DX, double DY);
    virtual void MirrorAboutHorizontal(double Y0);
    virtual void MirrorAboutVertical(double X0);
    virtual void MirrorAboutLine(double Slope, double Intercept);

    // Spans are found by position, never by ID path.
    void RegisterIDPath() override {}
    void UnregisterIDPath() override {}
    // From another span: the three points, the arc flag and CompID; then the length.
    void Assign(TObject* Source) override;

protected:
    std::unique_ptr<TCaSpanPoint> FStartPoint;
    std::unique_ptr<TCaSpanPoint> FEndPoint;
    std::unique_ptr<TCaSpanPoint> FArcPoint;
    std::uint8_t FIsArc = 0;
    kvld::PageString FCompID;
    double FSpanLength = 0;
    double FLineWidth = 0;
};
