#pragma once
// What the beam notation analysers ask of a drawn beam and of the project
// while they build bars: the connection settings of a bar, the steel
// calculation settings, the span lengths, whether a bar breaks at the next
// support by a setting's rule, and the end types where the faces of two spans
// step.
#include <cstdint>
#include <string>
#include <string_view>

class ICaSteel;
class TCaBaseCompSteelData;
class TCaBaseCompSteel;
class TCaCompSingleSteelList;
class TCaComponent;
class TCaGirderLableList;
class TObject;

namespace kvld {

// The connection settings' answer for the grade letters, diameter text and
// column (a joint kind, or a setting such as "其余钢筋定尺长度"); empty when none.
std::string ConnectSetting(std::string_view Grade, std::string_view Diameter, std::string_view Column);
// The project's steel calculation setting of the code (of any calculation type).
std::string CalcSettingByCode(std::string_view Code);
// "KJL" for a frame beam, else "FKJL".
inline std::string_view FrameCalcType(bool Frame) { return Frame ? "KJL" : "FKJL"; }
// The sub-class is "框架梁" or "屋面框架梁".
bool IsFrameSubClass(std::string_view SubClass);

// The span's "梁长" in mm; 0 without one (also for a span number out of range).
double SpanLength(ICaSteel& Steel, int Span);
// The number after "/" of the reach setting of a row of top bars that do not
// run through ("上部第一排非通长筋伸入跨内的长度" for row 0, the second for
// row 1, the third for any later row): "ln/3" gives 3; 1 without one.
double ExtensionDivisor(int Row);

inline constexpr std::string_view kBreakAtSupport = "遇支座断开";
inline constexpr std::string_view kBreakOverStockLength = "钢筋连续长度大于钢筋搭接定尺长度时就近支座断开";
// Whether the bar stops at the support after its last span by the rule: always
// for "遇支座断开"; for the stock-length rule once the bar's length over its
// spans and their supports has reached the stock length of other bars of its
// grade and diameter; never otherwise.
bool ShouldBreakAtSupport(ICaSteel* Steel, const TCaBaseCompSteel& Bar, std::string_view Rule);

// The tops (Tops) or bottoms of SpanA and SpanB are level at their shared
// support; else Offset is the step and FirstIsBig tells that SpanA's top is
// the higher (its bottom the lower; the higher for a span hanging from its
// start).
bool SpanFacesLevel(ICaSteel& Steel, std::string_view SpanA, std::string_view SpanB, bool Tops, double& Offset,
                    bool& FirstIsBig);

// The end types of the two spans at a support that bars do not pass: the first
// span's end and the second's start become the big and the little end.
void SetSteppedEnds(std::uint8_t& First, std::uint8_t& Second, bool FirstIsBig);

// The girder labels and the bar list of the steel container of a drawn
// component; nullptr when it has none.
TCaGirderLableList* GirderLablesOf(TObject* Component);
TCaCompSingleSteelList* CompSteelListOf(TObject* Component);
TCaBaseCompSteelData* CompSteelDataOf(TObject* Component);

// The span range of a beam or a foundation-beam bar; false (empty texts) for
// another bar.
bool SetBarSpans(TObject& Bar, std::string_view First, std::string_view Last);
std::string BarStartSpan(const TObject& Bar);
std::string BarEndSpan(const TObject& Bar);

// A span number as text; an empty or non-numeric text reads as 0.
inline std::string SpanText(int Span) { return std::to_string(Span); }
int SpanNumber(std::string_view Text);

} // namespace kvld
