#pragma once
// DXF texts written in the tests: group codes and values, one per line.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "Platform/Core/kvldEncoding.h"

#include <cmath>
#include <string>
#include <string_view>

namespace kvld::cad::test {

class TDxfWriter {
public:
    TDxfWriter& operator()(int Code, std::string_view Value)
    {
        FText += std::to_string(Code) + "\n" + std::string(Value) + "\n";
        return *this;
    }
    TDxfWriter& operator()(int Code, double Value)
    {
        std::string text = std::to_string(Value);
        return (*this)(Code, std::string_view(text));
    }
    TDxfWriter& Line(std::string_view Layer, double X1, double Y1, double X2, double Y2)
    {
        return (*this)(0, "LINE")(8, Layer)(10, X1)(20, Y1)(30, 0.0)(11, X2)(21, Y2)(31, 0.0);
    }
    const std::string& Text() const { return FText; }

private:
    std::string FText;
};

// A drawing of AutoCAD 2000 (GBK texts): layers 墙 (red) and AXIS (off), a block
// COL of one 10-unit line, and in model space a line, a closed polyline, a GBK
// text 5 high and the block inserted at (200, 100) turned by 90 and doubled.
inline std::string SmallDrawing()
{
    TDxfWriter w;
    const std::string wall = Utf8ToGbk("墙");
    w(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1015")(9, "$DWGCODEPAGE")(3, "ANSI_936")(0, "ENDSEC");
    w(0, "SECTION")(2, "TABLES")(0, "TABLE")(2, "LAYER")(70, "2");
    w(0, "LAYER")(2, wall)(70, "0")(62, "1")(6, "CONTINUOUS");
    w(0, "LAYER")(2, "AXIS")(70, "0")(62, "-3")(6, "CONTINUOUS");
    w(0, "ENDTAB")(0, "ENDSEC");
    w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "COL")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "COL");
    w.Line("0", 0, 0, 10, 0);
    w(0, "ENDBLK")(8, "0")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line(wall, 0, 0, 100, 0);
    w(0, "LWPOLYLINE")(8, wall)(90, "3")(70, "1")(10, 0.0)(20, 10.0)(10, 50.0)(20, 10.0)(10, 50.0)(20, 60.0);
    w(0, "TEXT")(8, "AXIS")(10, 10.0)(20, 70.0)(30, 0.0)(40, 5.0)(1, Utf8ToGbk("框架柱KZ1"));
    w(0, "INSERT")(8, wall)(2, "COL")(10, 200.0)(20, 100.0)(30, 0.0)(41, 2.0)(42, 2.0)(50, 90.0);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

// Two rebar labels with the grade code "%%132" of their font, a text and a
// multi-line text, and a line giving the drawing its size.
inline std::string RebarLabelDrawing()
{
    TDxfWriter w;
    w(0, "SECTION")(2, "ENTITIES");
    w(0, "TEXT")(8, "0")(10, 0.0)(20, 0.0)(30, 0.0)(40, 100.0)(1, "4%%13225");
    w(0, "MTEXT")(8, "0")(10, 0.0)(20, 500.0)(30, 0.0)(40, 100.0)(1, "2%%13220");
    w.Line("0", 0, 1000, 1000, 1000);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

// Count short lines spread evenly over a square of Side units (layer "0"), and
// its two corners joined, so that the extents are the whole square.
inline TCadDocument LineField(std::size_t Count, double Side)
{
    TCadDocument document;
    document.LayerIndex("0");
    const auto add = [&](TCadPoint A, TCadPoint B) {
        TCadEntity line;
        line.Kind = TCadEntityKind::Line;
        line.Points = {A, B};
        line.Extents.Include(A);
        line.Extents.Include(B);
        document.Entities.push_back(std::move(line));
    };
    add({0, 0}, {Side, Side});
    const auto perRow = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(Count))));
    const double step = Side / static_cast<double>(perRow);
    for (std::size_t i = 1; i < Count; ++i) {
        const double x = static_cast<double>(i % perRow) * step;
        const double y = static_cast<double>(i / perRow) * step;
        add({x, y}, {x + step * 0.8, y + step * 0.3});
    }
    document.Finish();
    return document;
}

} // namespace kvld::cad::test
