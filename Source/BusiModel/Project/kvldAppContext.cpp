#include "BusiModel/Project/kvldAppContext.h"

#include "BusiModel/Project/unCaDocument.h"
#include "Library/Database/unDBFactory.h"
#include "Platform/Core/kvldErrors.h"

namespace kvld {

namespace {

TAppContext* gCurrent = nullptr;

// The ADO factory never holds more databases open than this.
constexpr int kADOMaxCount = 50;

} // namespace

TAppContext::TAppContext()
{
    Assert(gCurrent == nullptr, "应用程序上下文已存在，不能再创建。");
    FADOFactory = std::make_unique<TADOFactory>(kADOMaxCount);
    gCurrent = this;
}

TAppContext::~TAppContext()
{
    CloseDocument();
    FADOFactory.reset();
    gCurrent = nullptr;
}

TCaDocument& TAppContext::NewDocument()
{
    // The old document goes first, so that two never exist side by side.
    CloseDocument();
    FDocument = std::make_unique<TCaDocument>();
    return *FDocument;
}

void TAppContext::CloseDocument() { FDocument.reset(); }

const std::string& TAppContext::GetStandardVersionFile(std::uint8_t Kind) const
{
    static const std::string none;
    const auto it = FStandardVersionFiles.find(Kind);
    return it == FStandardVersionFiles.end() ? none : it->second;
}

void TAppContext::SetStandardVersionFile(std::uint8_t Kind, std::string_view Name)
{
    FStandardVersionFiles[Kind] = Name;
}

TAppContext* AppContext() { return gCurrent; }

} // namespace kvld
