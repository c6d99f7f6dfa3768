#pragma once
// The match libraries of the section pattern recogniser: labelled signatures,
// one sample a row, columns 1 to 100 the signature values and column 101 the
// label, every cell read as text. A library for each vertex count is a workbook
// "MatchLibrary_" + count + ".xls" in the program data folder; the tests and the
// benchmark fill libraries in memory.
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvld {

class IMatchLibrary {
public:
    virtual ~IMatchLibrary() = default;
    virtual std::size_t RowCount() const = 0;
    // Row and Column from 0; "" outside the used cells.
    virtual std::string CellText(std::size_t Row, std::size_t Column) const = 0;
};

// Where the libraries of the vertex counts come from.
class IMatchLibrarySource {
public:
    virtual ~IMatchLibrarySource() = default;
    virtual bool HasLibrary(std::size_t VertexCount) const = 0;
    // Raises EReadError when the library cannot be opened.
    virtual std::unique_ptr<IMatchLibrary> OpenLibrary(std::size_t VertexCount) const = 0;
};

class TMemoryMatchLibrary : public IMatchLibrary {
public:
    // Values written in their shortest exact decimal form.
    void AddSample(const std::vector<double>& Signature, int Label);
    void AddRow(std::vector<std::string> Cells) { FRows.push_back(std::move(Cells)); }
    std::size_t RowCount() const override { return FRows.size(); }
    std::string CellText(std::size_t Row, std::size_t Column) const override;

private:
    std::vector<std::vector<std::string>> FRows;
};

// A sheet of an ".xls" workbook (a library is the first), read whole when
// opened.
class TXlsMatchLibrary : public IMatchLibrary {
public:
    // Raises EReadError when the file is no readable workbook or has no such sheet.
    explicit TXlsMatchLibrary(const std::filesystem::path& File, unsigned short Sheet = 0);
    std::size_t RowCount() const override { return FCells.RowCount(); }
    std::string CellText(std::size_t Row, std::size_t Column) const override { return FCells.CellText(Row, Column); }

private:
    TMemoryMatchLibrary FCells;
};

// "MatchLibrary_" + count + ".xls" in Folder.
class TXlsMatchLibrarySource : public IMatchLibrarySource {
public:
    explicit TXlsMatchLibrarySource(std::filesystem::path Folder) : FFolder(std::move(Folder)) {}
    static std::string FileNameFor(std::size_t VertexCount);
    bool HasLibrary(std::size_t VertexCount) const override;
    std::unique_ptr<IMatchLibrary> OpenLibrary(std::size_t VertexCount) const override;

private:
    std::filesystem::path FFolder;
};

// Libraries given by their vertex counts; shared with the caller that fills them.
class TMemoryMatchLibrarySource : public IMatchLibrarySource {
public:
    std::map<std::size_t, std::shared_ptr<const IMatchLibrary>> FLibraries;
    bool HasLibrary(std::size_t VertexCount) const override { return FLibraries.count(VertexCount) != 0; }
    std::unique_ptr<IMatchLibrary> OpenLibrary(std::size_t VertexCount) const override;
};

} // namespace kvld
