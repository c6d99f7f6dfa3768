#pragma once
// The process-wide state of one run of the program: what start-up creates and
// shut-down frees, in a defined order. Exactly one context exists at a time; the
// program makes it in main() and the tests make a fresh one for each suite.
//
// Start-up runs from the bottom layer up: the platform's state, the library's
// (kvld::TLibraryContext), then each model subsystem's part in the layer order
// of Source/Layers.txt (foundation with the undo store first, geometry, rules,
// components, expressions, steel, parameters, project), then the program-wide
// tables and registrations (kvld::StartProgramTables), then the ADO factory.
// Shut-down frees the document first and then everything in the reverse order.
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "Library/Database/kvldLibraryContext.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class TADOFactory;
class TCaDocument;

namespace kvld {

class TAppContext : public TLibraryContext, public ICaCurrentProjectSource {
public:
    // Start-up as above; the ADO database factory has MaxCount 50; no document.
    // The shipped "系统数据" is read from ProgramDataFolder (empty: the program's
    // own folder). Raises EAssertionFailed while another context exists.
    explicit TAppContext(const std::filesystem::path& ProgramDataFolder = {});
    // Shut-down in reverse order: the document, the ADO factory, then the parts.
    ~TAppContext() override;
    TAppContext(const TAppContext&) = delete;
    TAppContext& operator=(const TAppContext&) = delete;

    TADOFactory& GetADOFactory() const { return *FADOFactory; }

    // Frees the current document, then makes a new one (with an empty project)
    // the current document.
    TCaDocument& NewDocument();
    // Frees the current document; none is current afterwards.
    void CloseDocument();
    // nullptr while no document is open. While a document is lent (below),
    // that one is the current document.
    TCaDocument* GetDocument() const { return FLentDocument ? FLentDocument : FDocument.get(); }
    // The document that is current in place of the own one, not owned
    // (nullptr: the own one again); answers the one lent before.
    TCaDocument* LendDocument(TCaDocument* Document);
    // The current document's project; nullptr without a document.
    ICaProject* GetCurrentProject() const override;

    // The file each kind of standard-version library file was loaded from last
    // (the name within its folder); empty before the first load of the kind.
    const std::string& GetStandardVersionFile(std::uint8_t Kind) const;
    void SetStandardVersionFile(std::uint8_t Kind, std::string_view Name);

private:
    std::unique_ptr<TADOFactory> FADOFactory;
    std::unique_ptr<TCaDocument> FDocument;
    TCaDocument* FLentDocument = nullptr;
    std::map<std::uint8_t, std::string> FStandardVersionFiles;
};

// Start-up of every model subsystem's part, in layer order, then of the
// program-wide tables; the application context runs it first.
void StartModel(TContextCore& Context);

// Another document is the current one while the scope lives (a project read
// beside the open one is prepared as if it were open); the previous current
// document comes back however the scope ends. Nothing without a context.
class TCurrentDocumentScope {
public:
    explicit TCurrentDocumentScope(TCaDocument& Document);
    ~TCurrentDocumentScope();
    TCurrentDocumentScope(const TCurrentDocumentScope&) = delete;
    TCurrentDocumentScope& operator=(const TCurrentDocumentScope&) = delete;

private:
    TAppContext* FContext;
    TCaDocument* FPrevious = nullptr;
};

// The current context, nullptr when none exists (or the current one is only
// a lower layer's, as in the platform and library tests).
TAppContext* AppContext();

} // namespace kvld
