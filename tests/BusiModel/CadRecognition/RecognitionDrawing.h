#pragma once
// Drawings the recognition tests write as DXF text, and the command an engine
// measures through (model points are drawing points times Scale).
#include "BusiModel/BluePrint/unCaCadImage.h"
#include "BusiModel/Cad/CadTestSupport.h"
#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/CadRecognition/unCaCoordTranslationIntf.h"
#include "Platform/Core/TObject.h"
#include "Platform/Core/kvldClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld::cad::test {

class TRecognitionCommand : public TObject, public ICaCoordTranslation {
    KVLD_CLASS(TRecognitionCommand, TObject)

public:
    double Scale = 1;
    void CadToImage(double X, double Y, double& ImageX, double& ImageY) override
    {
        ImageX = X;
        ImageY = Y;
    }
    double ScaleX(double Value) override { return Value * Scale; }
    double ScaleY(double Value) override { return Value * Scale; }
    void CadToModel(double X, double Y, double& ModelX, double& ModelY) override
    {
        ModelX = X * Scale;
        ModelY = Y * Scale;
    }
    void ModelToCad(double ModelX, double ModelY, double& X, double& Y) override
    {
        X = ModelX / Scale;
        Y = ModelY / Scale;
    }
};
KVLD_DEFINE_CLASS_INLINE(TRecognitionCommand, TObject, nullptr, {})

// Model-space entities of a drawing, written one after another.
class TRecognitionDrawing {
public:
    TRecognitionDrawing& Line(std::string_view Layer, double X1, double Y1, double X2, double Y2)
    {
        FEntities.Line(Layer, X1, Y1, X2, Y2);
        return *this;
    }
    TRecognitionDrawing& Polyline(std::string_view Layer, const std::vector<TCadPoint>& Points, bool Closed = false)
    {
        FEntities(0, "LWPOLYLINE")(8, Layer)(90, std::to_string(Points.size()))(70, Closed ? "1" : "0");
        for (const TCadPoint& p : Points)
            FEntities(10, p.X)(20, p.Y);
        return *this;
    }
    TRecognitionDrawing& Rectangle(std::string_view Layer, double X1, double Y1, double X2, double Y2)
    {
        return Polyline(Layer, {{X1, Y1}, {X2, Y1}, {X2, Y2}, {X1, Y2}}, true);
    }
    TRecognitionDrawing& Text(std::string_view Layer, double X, double Y, std::string_view Value, double Height = 100)
    {
        FEntities(0, "TEXT")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, Height)(1, Value);
        return *this;
    }
    // A text turned by Rotation degrees about its insertion point.
    TRecognitionDrawing& TurnedText(std::string_view Layer, double X, double Y, std::string_view Value, double Rotation,
                                    double Height = 100)
    {
        FEntities(0, "TEXT")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, Height)(1, Value)(50, Rotation);
        return *this;
    }
    // A paragraph text; "\\P" breaks its paragraphs.
    TRecognitionDrawing& Paragraph(std::string_view Layer, double X, double Y, std::string_view Value,
                                   double Height = 100)
    {
        FEntities(0, "MTEXT")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, Height)(1, Value);
        return *this;
    }
    TRecognitionDrawing& Circle(std::string_view Layer, double X, double Y, double Radius)
    {
        FEntities(0, "CIRCLE")(8, Layer)(10, X)(20, Y)(30, 0.0)(40, Radius);
        return *this;
    }
    std::string Dxf() const
    {
        TDxfWriter head;
        head(0, "SECTION")(2, "ENTITIES");
        TDxfWriter tail;
        tail(0, "ENDSEC")(0, "EOF");
        return head.Text() + FEntities.Text() + tail.Text();
    }
    // Loads the drawing into the image.
    void LoadInto(TCaCadImage& Image) const { Image.GetCadGraphic().SetDocument(ReadDxf(Dxf())); }

private:
    TDxfWriter FEntities;
};

} // namespace kvld::cad::test
