#pragma once
// A prepared report: pages of drawing primitives in millimetres from the
// page's top left corner, which one routine (kvldReportPainter) draws on
// screen, paper and PDF.
#include <memory>
#include <string>
#include <vector>

namespace kvld {

class TBitmap32;

struct TReportBounds {
    double FLeft = 0;
    double FTop = 0;
    double FWidth = 0;
    double FHeight = 0;
};

enum class TTextAlign { Left, Center, Right };

struct TReportPrimitive {
    enum class TKind { Text, Picture };
    TKind FKind = TKind::Text;
    TReportBounds FBounds;
    std::string FText;
    double FFontSize = 9;
    bool FBold = false;
    bool FFrame = false;
    TTextAlign FAlign = TTextAlign::Left;
    std::shared_ptr<const TBitmap32> FPicture;
};

struct TReportPage {
    double FWidth = 210;
    double FHeight = 297;
    std::vector<TReportPrimitive> FItems;
};

struct TPreparedReport {
    std::vector<TReportPage> FPages;
    int PageCount() const { return static_cast<int>(FPages.size()); }
    bool Empty() const { return FPages.empty(); }
};

} // namespace kvld
