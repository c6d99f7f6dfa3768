#pragma once
// A drawing of two parts side by side for the splitter's tests, 350 by 60
// units (so image x = drawing x and image y = 60 − drawing y): on the left a
// line and a text, on the right a circle and a closed polyline, and along the
// top a line across both parts that belongs to neither.
#include "BusiModel/Cad/CadTestSupport.h"
#include "Platform/Graphics/kvldRect.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kvld::test {

inline std::string SplitDrawing()
{
    cad::test::TDxfWriter w;
    w(0, "SECTION")(2, "HEADER")(9, "$ACADVER")(1, "AC1015")(9, "$DWGCODEPAGE")(3, "ANSI_936")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    w.Line("LEFT", 0, 0, 100, 50);
    w(0, "TEXT")(8, "LEFT")(10, 10.0)(20, 20.0)(30, 0.0)(40, 5.0)(1, Utf8ToGbk("左图"));
    w(0, "CIRCLE")(8, "RIGHT")(10, 300.0)(20, 25.0)(30, 0.0)(40, 20.0);
    w(0, "LWPOLYLINE")(8, "RIGHT")(90, "3")(70, "1")(10, 250.0)(20, 0.0)(10, 350.0)(20, 0.0)(10, 350.0)(20, 50.0);
    w.Line("TOP", 0, 60, 350, 60);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

// The bytes of a file written by the splitter.
inline std::string ReadBytes(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// Image rectangles around each part.
constexpr TRect kSplitLeftPart{-5, -5, 150, 70};
constexpr TRect kSplitRightPart{200, -5, 400, 70};

} // namespace kvld::test
