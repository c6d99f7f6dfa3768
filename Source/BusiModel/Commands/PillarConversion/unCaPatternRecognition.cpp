/*
 * Names a closed outline by comparing its signature with labelled library rows. RecognizeShape
 * drives the chain: clean, enlarge if small, order, resample, compute the signature, find the
 * nearest rows, vote. The steps are static and pass their results through TCaPatternWorkTables, so
 * their order is fixed: the cleaned vertex count selects the library, and the vote relies on
 * sorted records. OutlineSignature runs the same chain as far as the signature, and a change to
 * one has to be made in the other or their signatures stop being comparable. The shape names are
 * read once, when the object is made.
 */
#include "BusiModel/Commands/PillarConversion/unCaPatternRecognition.h"

#include "BusiModel/Commands/PillarConversion/kvldXlsWriter.h"
#include "Platform/Core/kvldAppFolders.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldNotifier.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr double kScaleFactor = 4.7;

void Warn(const char* Text)
{
    kvld::Notifier().ShowMessage(kvld::TMessageKind::Warning, Text, "提示");
}

// The tolerance applies to each axis separately, so the accepted region is a square around B, not
// a circle.
bool Near(const GPointF& A, const GPointF& B, double Tol)
{
    return std::fabs(A.X - B.X) <= Tol && std::fabs(A.Y - B.Y) <= Tol;
}

bool Within(double A, double B, double C, double Tol)
{
    return std::fabs(A - B) <= Tol && std::fabs(B - C) <= Tol && std::fabs(A - C) <= Tol;
}

// Shoelace sum, with the modulo closing the outline. With Y pointing up the result is positive for
// a counterclockwise outline: (0,0), (1,0), (1,1), (0,1) gives +1.
double SignedArea(const TArrayGPointF& P)
{
    double twice = 0;
    for (std::size_t i = 0; i < P.size(); ++i) {
        const GPointF& a = P[i];
        const GPointF& b = P[(i + 1) % P.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

} // namespace

TCaPatternRecognition::TCaPatternRecognition()
    : TCaPatternRecognition(LoadShapeNames(ShapeTextsFile()),
                            std::make_shared<kvld::TXlsMatchLibrarySource>(kvld::ProgramDataFolder()))
{
}

TCaPatternRecognition::TCaPatternRecognition(std::vector<std::string> ShapeNames,
                                             std::shared_ptr<const kvld::IMatchLibrarySource> Libraries)
    : FShapeNames(std::move(ShapeNames)), FLibraries(std::move(Libraries))
{
}

std::filesystem::path TCaPatternRecognition::ShapeTextsFile()
{
    return kvld::ProgramDataFolder() / "ShapeTexts.txt";
}

// Blank lines are kept as empty names, because a label is a line number and dropping one would
// shift the names after it. "A\r\n\r\nB" gives "A", "" and "B", so label 3 is still B. CR, LF and
// CRLF each end one line, and a break at the very end of the file adds no extra name.
std::vector<std::string> TCaPatternRecognition::LoadShapeNames(const std::filesystem::path& File)
{
    std::vector<std::string> names;
    std::ifstream in(File, std::ios::binary);
    if (!in)
        return names;
    const std::string text = kvld::GbkToUtf8(std::string{std::istreambuf_iterator<char>(in), {}});
    std::size_t p = 0;
    while (p < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", p);
        names.push_back(text.substr(p, end == std::string::npos ? std::string::npos : end - p));
        if (end == std::string::npos)
            break;
        p = end + 1;
        if (text[end] == '\r' && p < text.size() && text[p] == '\n')
            ++p;
    }
    return names;
}

// Name is set to the unknown value first, so that each early return leaves a defined answer. A
// vertex count without a library ends quietly, while a broken outline or a library that fails to
// open also shows a warning.
void TCaPatternRecognition::RecognizeShape(const TArrayGPointF& Points, std::string& Name)
{
    Name = kUnknownShape;
    FOutline.clear();
    TArrayGPointF cleaned = RemoveRedundantVertices(Points);
    if (cleaned.size() < 3) {
        Warn("图形有误！");
        return;
    }
    ScaleSmallOutline(cleaned, kSampleCount, kStep);
    FOutline = OrderFromTopVertex(cleaned);
    const std::size_t vertexCount = FOutline.size();
    if (!FLibraries || !FLibraries->HasLibrary(vertexCount)) {
        FOutline.clear();
        return;
    }
    std::unique_ptr<kvld::IMatchLibrary> library;
    try {
        library = FLibraries->OpenLibrary(vertexCount);
    } catch (const kvld::Exception&) {
        Warn("匹配数据库打开失败！");
        FOutline.clear();
        return;
    }
    TCaPatternWorkTables tables;
    tables.Vertices = FOutline;
    FOutline.clear();
    tables.Resampled = ResampleOutline(tables.Vertices, kStep);
    const bool sampled = ComputeSignature(tables);
    // The tables are kept before the checks below, so a recognition that finds no name still
    // leaves its copy.
    if (!FWorkFile.empty())
        KeepWorkTables(tables);
    // A library without samples, or an outline too short to sample, names nothing.
    if (!library || library->RowCount() == 0 || !sampled)
        return;
    // With fewer than three rows the nearest one decides alone: a library of two rows gives k = 1.
    const int k = library->RowCount() < static_cast<std::size_t>(kNeighbours) ? 1 : kNeighbours;
    const std::int32_t label = VoteLabel(FindNearest(*library, tables.Signature, k),
                                         static_cast<int>(FShapeNames.size()));
    // The range is tested here as well, because VoteLabel returns the label of a near-exact match
    // unchecked. Labels count from 1, so label 1 reads FShapeNames[0].
    if (label >= 1 && label <= static_cast<std::int32_t>(FShapeNames.size()))
        Name = FShapeNames[static_cast<std::size_t>(label - 1)];
}

// VertexCount is the count after cleaning and is set even when the result is false; Signature is
// replaced only on true.
bool TCaPatternRecognition::OutlineSignature(const TArrayGPointF& Points, std::vector<double>& Signature,
                                             std::size_t& VertexCount)
{
    TArrayGPointF cleaned = RemoveRedundantVertices(Points);
    VertexCount = cleaned.size();
    if (cleaned.size() < 3)
        return false;
    ScaleSmallOutline(cleaned, kSampleCount, kStep);
    TCaPatternWorkTables tables;
    tables.Vertices = OrderFromTopVertex(cleaned);
    tables.Resampled = ResampleOutline(tables.Vertices, kStep);
    if (!ComputeSignature(tables))
        return false;
    Signature = std::move(tables.Signature);
    return true;
}

// Works in two passes, first repeated points, then collinear ones. The result decides which
// library is opened, so one leftover vertex would send the outline to the wrong samples.
TArrayGPointF TCaPatternRecognition::RemoveRedundantVertices(const TArrayGPointF& Points)
{
    const std::size_t count = Points.size();
    TArrayGPointF q;
    if (count == 0)
        return q;
    q.push_back(Points[0]);
    for (std::size_t i = 1; i < count; ++i) {
        if (Points[i] == q.back())
            continue;
        // Only the last two positions are tested against the first point, which removes the
        // closing point of a closed outline. An outline that touches its start earlier on keeps
        // that vertex.
        if (i + 2 >= count && Points[i] == Points[0])
            continue;
        q.push_back(Points[i]);
    }
    if (q.size() < 3)
        return q;
    TArrayGPointF r{q[0], q[1]};
    for (std::size_t i = 2; i < q.size(); ++i) {
        // A point that continues the current edge moves the edge's end instead of adding a vertex:
        // (0,0), (5,0), (10,0) becomes (0,0), (10,0).
        if (IsOnLineThrough(r[r.size() - 2], r.back(), q[i]))
            r.back() = q[i];
        else
            r.push_back(q[i]);
    }
    // The loop never looks across the seam between the last and first points, so the last vertex
    // is tested here and the first one just below.
    if (r.size() >= 3 && IsOnLineThrough(r[r.size() - 2], r[0], r.back()))
        r.pop_back();
    if (r.size() >= 3 && IsOnLineThrough(r.back(), r[1], r[0]))
        r.erase(r.begin());
    return r;
}

// Tests the endless line through A and B, not the segment between them, so C may lie beyond either
// end.
bool TCaPatternRecognition::IsOnLineThrough(const GPointF& A, const GPointF& B, const GPointF& C)
{
    if (Near(C, A, 1e-5) || Near(C, B, 1e-5))
        return true;
    if (Within(A.X, B.X, C.X, 1e-4) || Within(A.Y, B.Y, C.Y, 1e-4))
        return true;
    // Guards the division below. C was already found off a vertical or horizontal line above, so a
    // nearly upright or level AB can only mean false here.
    if (std::fabs(B.X - A.X) <= 1e-5 || std::fabs(B.Y - A.Y) <= 1e-5)
        return false;
    const double s = (A.Y - B.Y) / (A.X - B.X);
    const double c = A.Y - A.X * s;
    // The deviation is measured along Y, not at right angles to the line. For A (0,0), B (2,1), C
    // (4,2) the slope is 0.5, the offset 0 and the deviation 0.
    return std::fabs(C.Y - (s * C.X + c)) <= 1e-5;
}

double TCaPatternRecognition::GetPerimeter(const TArrayGPointF& Points)
{
    double length = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const GPointF& a = Points[i];
        const GPointF& b = Points[(i + 1) % Points.size()];
        length += std::hypot(b.X - a.X, b.Y - a.Y);
    }
    return length;
}

void TCaPatternRecognition::ScaleSmallOutline(TArrayGPointF& Points, int N, double Step)
{
    const double perimeter = GetPerimeter(Points);
    if (!(N * Step > perimeter) || !(perimeter > 0))
        return;
    const double factor = std::ceil(N * Step / perimeter) * kScaleFactor;
    for (GPointF& p : Points)
        p = {p.X * factor, p.Y * factor};
}

// Gives the same figure the same start and direction however it was drawn, since the signature is
// compared position by position. Heights within 1e-8 count as equal, and then the smaller X wins.
TArrayGPointF TCaPatternRecognition::OrderFromTopVertex(const TArrayGPointF& Points)
{
    const std::size_t n = Points.size();
    if (n == 0)
        return {};
    std::size_t start = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const double above = Points[i].Y - Points[start].Y;
        if (above > 1e-8 || (std::fabs(above) <= 1e-8 && Points[i].X < Points[start].X))
            start = i;
    }
    const bool backwards = SignedArea(Points) > 0;
    TArrayGPointF ordered;
    ordered.reserve(n);
    // A counterclockwise outline is read backwards: with n = 4 and start = 2 the indices are 2, 1,
    // 0, 3.
    for (std::size_t j = 0; j < n; ++j)
        ordered.push_back(Points[backwards ? (start + n - j) % n : (start + j) % n]);
    return ordered;
}

// Stepping starts afresh at each vertex, so the remainder of one edge is not carried into the
// next. A level edge from X = 0 to 3 at step 1 gives 0, 1, 2, 3, and the next edge then adds its
// own start, the corner, again.
TArrayGPointF TCaPatternRecognition::ResampleOutline(const TArrayGPointF& Outline, double Step)
{
    TArrayGPointF rows;
    const std::size_t n = Outline.size();
    const auto full = [&] { return rows.size() >= kMaxResampledRows; };
    for (std::size_t i = 0; i < n && !full(); ++i) {
        const GPointF a = Outline[i];
        const GPointF b = Outline[(i + 1) % n];
        rows.push_back(a);
        const double dy = b.Y - a.Y;
        const double dx = b.X - a.X;
        // Each edge gives at least one point beyond its start.
        if (std::fabs(dy) < 1.5) {
            const double s = dx > 5e-6 ? Step : -Step;
            double x = a.X;
            do {
                x += s;
                rows.push_back({x, a.Y});
            } while (!full() && (s > 0 ? x + s <= b.X : x + s >= b.X));
        } else if (std::fabs(dx) <= 1.5) {
            const double s = dy >= 1.5 ? Step : -Step;
            double y = a.Y;
            do {
                y += s;
                rows.push_back({a.X, y});
            } while (!full() && (s > 0 ? y + s <= b.Y : y + s >= b.Y));
        } else {
            // atan loses the quadrant, so the step lengths come from absolute sine and cosine and
            // the signs from dy and dx. For dx = 3, dy = 4 and step 1 the step is (0.6, 0.8); Y
            // alone decides when the edge ends.
            const double theta = std::atan(dy / dx);
            const double sy = Step * std::fabs(std::sin(theta)) * (dy >= 1.5 ? 1 : -1);
            const double sx = Step * std::fabs(std::cos(theta)) * (dx <= 5e-6 ? -1 : 1);
            GPointF p = a;
            do {
                p = {p.X + sx, p.Y + sy};
                rows.push_back(p);
            } while (!full() && (sy > 0 ? p.Y + sy <= b.Y : p.Y + sy >= b.Y));
        }
    }
    // The inner loops add a point before they test the limit, so an edge that starts on the last
    // free row overruns it by one.
    if (rows.size() > kMaxResampledRows)
        rows.resize(kMaxResampledRows);
    return rows;
}

bool TCaPatternRecognition::ComputeSignature(TCaPatternWorkTables& Tables)
{
    const std::size_t m = Tables.Resampled.size();
    // Whole-number spacing: 250 rows give a stride of 2 and samples at rows 0, 2, ... 198. The
    // rows after that are not sampled but still count in the mean.
    const std::size_t stride = m / kSampleCount;
    if (stride == 0)
        return false;
    GPointF mean;
    for (const GPointF& p : Tables.Resampled)
        mean = {mean.X + p.X, mean.Y + p.Y};
    mean = {mean.X / static_cast<double>(m), mean.Y / static_cast<double>(m)};
    Tables.Samples.clear();
    Tables.Distances.clear();
    double squares = 0;
    for (int j = 0; j < kSampleCount; ++j) {
        const GPointF& p = Tables.Resampled[static_cast<std::size_t>(j) * stride];
        Tables.Samples.push_back(p);
        const double d = std::hypot(p.X - mean.X, p.Y - mean.Y);
        Tables.Distances.push_back(d);
        squares += d * d;
    }
    // Dividing by this length takes the size out of the signature, so large and small copies of a
    // figure can match the same row.
    const double length = std::sqrt(squares);
    if (!(length > 0))
        return false;
    Tables.Signature.clear();
    for (double d : Tables.Distances)
        Tables.Signature.push_back(d / length);
    return true;
}

// A library row holds the signature values in its first columns and the label in the column right
// after them. The result is sorted nearest first and cut to K; a K above the row count keeps all
// usable rows, and a negative one none.
TKNNRecords TCaPatternRecognition::FindNearest(const kvld::IMatchLibrary& Library,
                                               const std::vector<double>& Signature, int K)
{
    TKNNRecords records;
    const std::size_t columns = Signature.size();
    records.reserve(Library.RowCount());
    // A row with an empty or non-numeric cell, or shorter than the sample, is
    // no sample: it is passed over, so that one damaged row costs only itself.
    for (std::size_t row = 0; row < Library.RowCount(); ++row) {
        double sum = 0;
        bool sample = true;
        for (std::size_t g = 0; g < columns && sample; ++g) {
            double value = 0;
            sample = kvld::TryStrToFloat(Library.CellText(row, g), value);
            const double d = value - Signature[g];
            sum += d * d;
        }
        std::int32_t label = 0;
        if (sample && kvld::TryStrToInt(Library.CellText(row, columns), label))
            records.push_back({label, std::sqrt(sum)});
    }
    if (!records.empty())
        SortByDistance(records, 0, static_cast<int>(records.size()) - 1);
    if (records.size() > static_cast<std::size_t>(std::max(K, 0)))
        records.resize(static_cast<std::size_t>(std::max(K, 0)));
    return records;
}

// Quicksort over the inclusive range Low..High; an empty range does nothing. Distances within 1e-4
// of the pivot are not moved across it, so close neighbours may stay out of strict order.
void TCaPatternRecognition::SortByDistance(TKNNRecords& Records, int Low, int High)
{
    constexpr double tol = 1e-4;
    const auto at = [&](int i) -> TKNNRecord& { return Records[static_cast<std::size_t>(i)]; };
    // The smaller side recurses and the larger one loops, which keeps the depth
    // logarithmic on libraries of many equal distances; the sides are apart, so
    // the order is the same either way.
    while (Low < High) {
        // The pivot has to be a copy, because its slot is the first to be overwritten: the two
        // scans fill the free slot in turn, and the pivot goes into the last one.
        const TKNNRecord pivot = at(Low);
        int low = Low, high = High;
        while (low < high) {
            while (low < high && !(at(high).Distance < pivot.Distance - tol))
                --high;
            at(low) = at(high);
            while (low < high && !(at(low).Distance > pivot.Distance + tol))
                ++low;
            at(high) = at(low);
        }
        at(low) = pivot;
        if (low - Low < High - low) {
            SortByDistance(Records, Low, low - 1);
            Low = low + 1;
        } else {
            SortByDistance(Records, low + 1, High);
            High = low - 1;
        }
    }
}

// Expects records sorted by distance, as only the first is tested for a near-exact match.
// Otherwise the lowest average distance wins, not the number of votes: label 2 at 0.10 beats label
// 5 at 0.12 and 0.13, whose average is 0.125.
std::int32_t TCaPatternRecognition::VoteLabel(const TKNNRecords& Records, int NameCount)
{
    if (Records.empty())
        return 0;
    if (std::fabs(Records.front().Distance) <= 1e-4)
        return Records.front().Label;
    std::map<std::int32_t, std::pair<int, double>> byLabel;
    for (const TKNNRecord& r : Records) {
        auto& [count, sum] = byLabel[r.Label];
        ++count;
        sum += r.Distance;
    }
    double best = 10000.0;
    std::int32_t answer = 0;
    for (const auto& [label, tally] : byLabel) {
        if (label < 1 || label > NameCount)
            continue;
        const double average = tally.second / tally.first;
        // The map runs through labels in ascending order, so averages within 1e-4 of each other
        // leave the smaller label in place. The starting value also means that an average near
        // 10000 or above names nothing.
        if (average < best - 1e-4) {
            best = average;
            answer = label;
        }
    }
    return answer;
}

void TCaPatternRecognition::KeepWorkTables(const TCaPatternWorkTables& Tables) const
{
    try {
        // A bare file name has no parent, and there is then no folder to make.
        if (FWorkFile.has_parent_path())
            std::filesystem::create_directories(FWorkFile.parent_path());
        WriteWorkTables(Tables, FWorkFile);
    } catch (const std::exception&) {
        // A file error or a table past the format's limits: the name does not
        // depend on the copy.
        Warn("文件创建失败！");
    }
}

void TCaPatternRecognition::WriteWorkTables(const TCaPatternWorkTables& Tables, const std::filesystem::path& File)
{
    std::vector<kvld::TXlsSheet> sheets;
    // All five sheets are made up front, so a table left empty by a failed signature gives a blank
    // sheet and the others keep their places.
    for (int i = 1; i <= 5; ++i)
        sheets.emplace_back("Sheet" + std::to_string(i));
    const auto points = [](kvld::TXlsSheet& Sheet, const TArrayGPointF& Points) {
        for (std::size_t r = 0; r < Points.size(); ++r) {
            Sheet.SetNumber(r, 0, Points[r].X);
            Sheet.SetNumber(r, 1, Points[r].Y);
        }
    };
    points(sheets[0], Tables.Vertices);
    points(sheets[1], Tables.Resampled);
    points(sheets[2], Tables.Samples);
    for (std::size_t r = 0; r < Tables.Distances.size(); ++r)
        sheets[3].SetNumber(r, 0, Tables.Distances[r]);
    for (std::size_t c = 0; c < Tables.Signature.size(); ++c)
        sheets[4].SetNumber(0, c, Tables.Signature[c]);
    kvld::WriteXlsWorkbook(sheets, File);
}

// The returned reference lasts only until a call that finds another data folder, which destroys
// the old object; fetch it anew instead of storing it.
TCaPatternRecognition& GetPatternRecognition()
{
    // One for the run; made again only when the program data folder it read
    // from is no longer the current one.
    static std::filesystem::path folder;
    static std::unique_ptr<TCaPatternRecognition> recogniser;
    if (!recogniser || folder != kvld::ProgramDataFolder()) {
        folder = kvld::ProgramDataFolder();
        recogniser = std::make_unique<TCaPatternRecognition>();
        // Read only when the object is made, so setting the variable later has no effect on an
        // existing one. Its value merely switches the copy on and is not used as a path.
        const char* asked = std::getenv("KVLD_RECOGNITION_WORK_FILE");
        if (asked && *asked)
            recogniser->SetWorkFile(kvld::UserProgramFolder() / TCaPatternRecognition::kWorkFileName);
    }
    return *recogniser;
}
