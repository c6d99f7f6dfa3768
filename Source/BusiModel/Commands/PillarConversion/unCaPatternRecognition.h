#pragma once
// The classifier of closed section outlines by their figure: the outline is
// cleaned (repeated and collinear vertices dropped), started at its top vertex
// clockwise, resampled along its perimeter at a fixed step, and described by the
// distances of 100 evenly spaced samples from the centroid, normalised to unit
// length. That signature is compared with the labelled samples of the match
// library of its vertex count; the vote of the nearest samples names the shape
// by the label's line of "ShapeTexts.txt".
#include "BusiModel/Commands/PillarConversion/kvldMatchLibrary.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct TKNNRecord {
    std::int32_t Label = 0;
    double Distance = 0;

    friend bool operator==(const TKNNRecord&, const TKNNRecord&) = default;
};
using TKNNRecords = std::vector<TKNNRecord>;

// The tables of one recognition, kept in memory.
struct TCaPatternWorkTables {
    TArrayGPointF Vertices;
    TArrayGPointF Resampled;
    TArrayGPointF Samples;
    std::vector<double> Distances;
    std::vector<double> Signature;
};

class TCaPatternRecognition {
public:
    static constexpr const char* kUnknownShape = "UNKNOWN SHAPE";
    static constexpr int kNeighbours = 3;
    static constexpr int kSampleCount = 100;
    static constexpr double kStep = 1.0;
    // Resampling stops at the row limit of an ".xls" sheet.
    static constexpr std::size_t kMaxResampledRows = 65536;

    // Names from "ShapeTexts.txt" and libraries from the program data folder.
    TCaPatternRecognition();
    TCaPatternRecognition(std::vector<std::string> ShapeNames,
                          std::shared_ptr<const kvld::IMatchLibrarySource> Libraries);

    // Name := the shape's name, else "UNKNOWN SHAPE". The points are the
    // outline's corners in either orientation, closed or not.
    void RecognizeShape(const TArrayGPointF& Points, std::string& Name);

    // Where every recognition that reaches a library leaves its tables, the
    // diagnostic copy "exlapp1.xls" (WriteWorkTables); empty, the default,
    // writes none. A copy that cannot be written says "文件创建失败！" and the
    // recognition goes on.
    static constexpr const char* kWorkFileName = "exlapp1.xls";
    void SetWorkFile(std::filesystem::path File) { FWorkFile = std::move(File); }
    const std::filesystem::path& GetWorkFile() const { return FWorkFile; }
    // Five sheets: 1 the canonical vertices and 2 the resampled outline (X in
    // column 1, Y in 2), 3 the samples likewise, 4 their centroid distances in
    // column 1, 5 the signature in row 1. Raises EWriteError.
    static void WriteWorkTables(const TCaPatternWorkTables& Tables, const std::filesystem::path& File);

    const std::vector<std::string>& GetShapeNames() const { return FShapeNames; }
    const TArrayGPointF& GetOutline() const { return FOutline; }

    static std::filesystem::path ShapeTextsFile();
    // The names of the file, one a line (GBK, as shipped); none when it is missing.
    static std::vector<std::string> LoadShapeNames(const std::filesystem::path& File);

    // The signature a recognition computes for the points, with the vertex
    // count of the library it is matched against; false when there is none.
    static bool OutlineSignature(const TArrayGPointF& Points, std::vector<double>& Signature,
                                 std::size_t& VertexCount);

    // The steps of a recognition.
    static TArrayGPointF RemoveRedundantVertices(const TArrayGPointF& Points);
    static bool IsOnLineThrough(const GPointF& A, const GPointF& B, const GPointF& C);
    static double GetPerimeter(const TArrayGPointF& Points);
    static void ScaleSmallOutline(TArrayGPointF& Points, int N, double Step);
    static TArrayGPointF OrderFromTopVertex(const TArrayGPointF& Points);
    static TArrayGPointF ResampleOutline(const TArrayGPointF& Outline, double Step);
    // False when the resampled outline is too short for the samples or the
    // distances are all 0.
    static bool ComputeSignature(TCaPatternWorkTables& Tables);
    static TKNNRecords FindNearest(const kvld::IMatchLibrary& Library, const std::vector<double>& Signature, int K);
    static void SortByDistance(TKNNRecords& Records, int Low, int High);
    // 0 when no record has a label in 1..NameCount.
    static std::int32_t VoteLabel(const TKNNRecords& Records, int NameCount);

private:
    void KeepWorkTables(const TCaPatternWorkTables& Tables) const;

    std::vector<std::string> FShapeNames;
    std::shared_ptr<const kvld::IMatchLibrarySource> FLibraries;
    TArrayGPointF FOutline;
    std::filesystem::path FWorkFile;
};

// The program's one classifier, reading the names and libraries of the
// program data folder. Run with the environment variable
// KVLD_RECOGNITION_WORK_FILE set (not empty), it leaves "exlapp1.xls" in the
// per-user program folder.
TCaPatternRecognition& GetPatternRecognition();
