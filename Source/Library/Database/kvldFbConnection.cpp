#include "Library/Database/kvldFbConnection.h"

#include "Library/Database/kvldFbEnvironment.h"
#include "Platform/Core/kvldErrors.h"

#include <firebird/Interface.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <locale.h>

namespace kvld {

namespace {

namespace fb = Firebird;

constexpr unsigned kDialect = SQL_DIALECT_V6;
constexpr unsigned kCharSetNone = 0;
constexpr unsigned kCharSetUtf8 = 4;
constexpr unsigned kDateTextLength = 32;

// Reads are read-only read-committed (they see what others committed and never
// wait); writes fail at once on a lock conflict rather than hang the program.
constexpr unsigned char kReadTpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                      isc_tpb_rec_version, isc_tpb_nowait};
constexpr unsigned char kWriteTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                       isc_tpb_rec_version, isc_tpb_nowait};

fb::IMaster* Master()
{
    // The engine reads its configuration folder once, on its first use.
    static fb::IMaster* const master = [] {
        PrepareFirebirdEnvironment();
        return fb::fb_get_master_interface();
    }();
    return master;
}

// A status for one sequence of calls; the wrapper raises fb::FbException.
class TStatus {
public:
    TStatus() : FStatus(Master()->getStatus()), FWrapper(FStatus) {}
    ~TStatus() { FStatus->dispose(); }
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    fb::ThrowStatusWrapper* Get() { return &FWrapper; }

private:
    fb::IStatus* FStatus;
    fb::ThrowStatusWrapper FWrapper;
};

// Interfaces are released when the holder goes; calls that end an object on
// success (commit, free, close, detach) release it themselves, so the holder
// lets go of it right after such a call succeeds.
template <class T> struct TReleaser {
    void operator()(T* p) const { p->release(); }
};
template <class T> using TRef = std::unique_ptr<T, TReleaser<T>>;

template <class F> auto Guarded(F&& body)
{
    try {
        return body();
    } catch (const fb::FbException& e) {
        char text[2048];
        Master()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        throw EDatabaseError(text);
    }
}

// The client converts file names through the character set of the calling
// thread's locale, and keeps the converter it made on the first attachment.
// Our paths are UTF-8 whatever locale the program runs in (the C locale of a
// test knows no Chinese), so attachments are made under a UTF-8 character set.
class TUtf8CType {
public:
    TUtf8CType()
    {
        static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (utf8)
            FPrevious = ::uselocale(utf8);
    }
    ~TUtf8CType()
    {
        if (FPrevious)
            ::uselocale(FPrevious);
    }
    TUtf8CType(const TUtf8CType&) = delete;
    TUtf8CType& operator=(const TUtf8CType&) = delete;

private:
    locale_t FPrevious = nullptr;
};

template <class T> void Store(unsigned char* at, T value) { std::memcpy(at, &value, sizeof value); }
template <class T> T Load(const unsigned char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// A message buffer; operator new aligns it for every field type.
struct TMessage {
    TRef<fb::IMessageMetadata> Meta;
    std::unique_ptr<unsigned char[]> Buffer;

    void Allocate(fb::ThrowStatusWrapper* s) { Buffer = std::make_unique<unsigned char[]>(Meta->getMessageLength(s)); }
};

// Metadata of our own for the parameters, typed by the values: the engine
// converts each to the type the statement expects.
TMessage BindParams(fb::ThrowStatusWrapper* s, const TDBParams& params)
{
    TMessage msg;
    if (params.empty())
        return msg;
    TRef<fb::IMetadataBuilder> builder(Master()->getMetadataBuilder(s, static_cast<unsigned>(params.size())));
    for (unsigned i = 0; i < params.size(); ++i) {
        const TVariant& v = params[i];
        switch (v.Type()) {
        case TVarType::Boolean: builder->setType(s, i, SQL_BOOLEAN + 1); builder->setLength(s, i, 1); break;
        case TVarType::Integer: builder->setType(s, i, SQL_LONG + 1); builder->setLength(s, i, 4); break;
        case TVarType::Int64: builder->setType(s, i, SQL_INT64 + 1); builder->setLength(s, i, 8); break;
        case TVarType::Double: builder->setType(s, i, SQL_DOUBLE + 1); builder->setLength(s, i, 8); break;
        case TVarType::Empty:
        case TVarType::Null:
        case TVarType::String: {
            const std::size_t size = v.IsText() ? v.StringRef().size() : 0;
            if (size > std::numeric_limits<std::uint16_t>::max())
                throw EDatabaseError("Parameter " + std::to_string(i + 1) + " is too long");
            builder->setType(s, i, SQL_VARYING + 1);
            builder->setLength(s, i, static_cast<unsigned>(size == 0 ? 1 : size));
            builder->setCharSet(s, i, kCharSetUtf8);
            break;
        }
        case TVarType::Object: throw EDatabaseError("Parameter " + std::to_string(i + 1) + " can not be bound");
        }
        builder->setScale(s, i, 0);
    }
    msg.Meta.reset(builder->getMetadata(s));
    msg.Allocate(s);
    for (unsigned i = 0; i < params.size(); ++i) {
        const TVariant& v = params[i];
        unsigned char* at = msg.Buffer.get() + msg.Meta->getOffset(s, i);
        Store<std::int16_t>(msg.Buffer.get() + msg.Meta->getNullOffset(s, i), v.IsNull() || v.IsEmpty() ? -1 : 0);
        switch (v.Type()) {
        case TVarType::Boolean: Store<std::uint8_t>(at, v.AsBoolean() ? 1 : 0); break;
        case TVarType::Integer: Store<std::int32_t>(at, v.AsInteger()); break;
        case TVarType::Int64: Store<std::int64_t>(at, v.AsInt64()); break;
        case TVarType::Double: Store<double>(at, v.AsDouble()); break;
        case TVarType::String:
            Store<std::uint16_t>(at, static_cast<std::uint16_t>(v.StringRef().size()));
            std::memcpy(at + 2, v.StringRef().data(), v.StringRef().size());
            break;
        default: break;
        }
    }
    return msg;
}

// The statement's result layout, with scaled and floating numbers read as
// doubles and dates and times as the engine's text.
TMessage ResultLayout(fb::ThrowStatusWrapper* s, fb::IStatement* statement)
{
    TRef<fb::IMessageMetadata> native(statement->getOutputMetadata(s));
    TRef<fb::IMetadataBuilder> builder(native->getBuilder(s));
    const unsigned count = native->getCount(s);
    for (unsigned i = 0; i < count; ++i) {
        const unsigned type = native->getType(s, i) & ~1u;
        const bool scaled = native->getScale(s, i) < 0;
        if (type == SQL_FLOAT || type == SQL_D_FLOAT
            || (scaled && (type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64))) {
            builder->setType(s, i, SQL_DOUBLE + 1);
            builder->setLength(s, i, 8);
            builder->setScale(s, i, 0);
        } else if (type == SQL_TYPE_DATE || type == SQL_TYPE_TIME || type == SQL_TIMESTAMP) {
            builder->setType(s, i, SQL_VARYING + 1);
            builder->setLength(s, i, kDateTextLength);
            builder->setCharSet(s, i, kCharSetNone);
        }
    }
    TMessage msg;
    msg.Meta.reset(builder->getMetadata(s));
    msg.Allocate(s);
    return msg;
}

std::string ReadBlob(fb::ThrowStatusWrapper* s, fb::IAttachment* attachment, fb::ITransaction* transaction,
                     ISC_QUAD id)
{
    TRef<fb::IBlob> blob(attachment->openBlob(s, transaction, &id, 0, nullptr));
    std::string text;
    char chunk[16384];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(s, sizeof chunk, chunk, &got);
        if (result != fb::IStatus::RESULT_OK && result != fb::IStatus::RESULT_SEGMENT)
            break;
        text.append(chunk, got);
    }
    blob->close(s);
    blob.release();
    return text;
}

TVariant ReadField(fb::ThrowStatusWrapper* s, fb::IMessageMetadata* meta, const unsigned char* buffer, unsigned i,
                   fb::IAttachment* attachment, fb::ITransaction* transaction)
{
    if (Load<std::int16_t>(buffer + meta->getNullOffset(s, i)) != 0)
        return TVariant::Null();
    const unsigned char* at = buffer + meta->getOffset(s, i);
    switch (meta->getType(s, i) & ~1u) {
    case SQL_TEXT: {
        // CHAR fields come padded with blanks to their full byte length.
        std::string text(reinterpret_cast<const char*>(at), meta->getLength(s, i));
        text.erase(text.find_last_not_of(' ') + 1);
        return TVariant(std::move(text));
    }
    case SQL_VARYING:
        return TVariant(std::string(reinterpret_cast<const char*>(at + 2), Load<std::uint16_t>(at)));
    case SQL_SHORT: return TVariant(static_cast<int>(Load<std::int16_t>(at)));
    case SQL_LONG: return TVariant(static_cast<int>(Load<std::int32_t>(at)));
    case SQL_INT64: return TVariant(static_cast<long long>(Load<std::int64_t>(at)));
    case SQL_DOUBLE: return TVariant(Load<double>(at));
    case SQL_BOOLEAN: return TVariant(Load<std::uint8_t>(at) != 0);
    case SQL_BLOB: return TVariant(ReadBlob(s, attachment, transaction, Load<ISC_QUAD>(at)));
    default: return TVariant::Null(); // arrays have no variant form
    }
}

// Rolls back a transaction still open when it goes, so that an error on the way
// never leaves one behind.
struct TTransaction {
    TRef<fb::ITransaction> Own;
    fb::ITransaction* Use = nullptr;

    TTransaction() = default;
    TTransaction(TTransaction&&) = default;
    TTransaction& operator=(TTransaction&&) = delete;

    ~TTransaction()
    {
        if (Own) {
            try {
                TStatus status;
                Own->rollback(status.Get());
                Own.release();
            } catch (const fb::FbException&) {
                // Releasing the interface then ends the transaction.
            }
        }
    }
    void Finish(fb::ThrowStatusWrapper* s)
    {
        if (Own) {
            Own->commit(s);
            Own.release();
        }
    }
};

} // namespace

struct TFbConnection::TImpl {
    TRef<fb::IAttachment> Attachment;
    TRef<fb::ITransaction> Explicit;

    void RequireConnected() const
    {
        if (!Attachment)
            throw EDatabaseError("Database is not connected");
    }

    void EndExplicit(bool commit)
    {
        if (!Explicit)
            throw EDatabaseError("Transaction is not active");
        Guarded([&] {
            TStatus status;
            if (commit)
                Explicit->commit(status.Get());
            else
                Explicit->rollback(status.Get());
            Explicit.release();
        });
    }

    // The explicit transaction when there is one, else a new one of our own.
    TTransaction Begin(fb::ThrowStatusWrapper* s, bool write)
    {
        RequireConnected();
        TTransaction t;
        if (Explicit) {
            t.Use = Explicit.get();
        } else {
            const auto& tpb = write ? kWriteTpb : kReadTpb;
            t.Own.reset(Attachment->startTransaction(s, sizeof tpb, tpb));
            t.Use = t.Own.get();
        }
        return t;
    }
};

TFbConnection::TFbConnection() : F(std::make_unique<TImpl>()) {}

TFbConnection::~TFbConnection() { Disconnect(); }

bool TFbConnection::Connected() const { return F->Attachment != nullptr; }

bool TFbConnection::InTransaction() const { return F->Explicit != nullptr; }

void TFbConnection::Connect(const std::string& Path, const std::string& User, const std::string& Password)
{
    Disconnect();
    Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        fb::IUtil* util = Master()->getUtilInterface();
        std::unique_ptr<fb::IXpbBuilder, void (*)(fb::IXpbBuilder*)> dpb(
            util->getXpbBuilder(s, fb::IXpbBuilder::DPB, nullptr, 0), [](fb::IXpbBuilder* b) { b->dispose(); });
        dpb->insertString(s, isc_dpb_user_name, User.c_str());
        dpb->insertString(s, isc_dpb_password, Password.c_str());
        dpb->insertString(s, isc_dpb_lc_ctype, "UTF8");
        dpb->insertTag(s, isc_dpb_utf8_filename);
        TRef<fb::IProvider> provider(Master()->getDispatcher());
        const TUtf8CType utf8;
        F->Attachment.reset(
            provider->attachDatabase(s, Path.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s)));
    });
}

void TFbConnection::Disconnect() noexcept
{
    if (!F->Attachment)
        return;
    try {
        TStatus status;
        if (F->Explicit) {
            F->Explicit->rollback(status.Get());
            F->Explicit.release();
        }
        F->Attachment->detach(status.Get());
        F->Attachment.release();
    } catch (const fb::FbException&) {
        // Releasing the interfaces ends the transaction and the attachment.
    }
    F->Explicit.reset();
    F->Attachment.reset();
}

TDBRows TFbConnection::Select(std::string_view Sql, const TDBParams& Params)
{
    return Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        TTransaction t = F->Begin(s, false);
        const std::string sql(Sql);
        TRef<fb::IStatement> statement(F->Attachment->prepare(s, t.Use, 0, sql.c_str(), kDialect,
                                                               fb::IStatement::PREPARE_PREFETCH_METADATA));
        const TMessage in = BindParams(s, Params);
        TMessage out = ResultLayout(s, statement.get());
        TRef<fb::IResultSet> cursor(
            statement->openCursor(s, t.Use, in.Meta.get(), in.Buffer.get(), out.Meta.get(), 0));
        TDBRows rows;
        const unsigned count = out.Meta->getCount(s);
        for (unsigned i = 0; i < count; ++i)
            rows.Names.emplace_back(out.Meta->getAlias(s, i));
        while (cursor->fetchNext(s, out.Buffer.get()) == fb::IStatus::RESULT_OK) {
            auto& row = rows.Rows.emplace_back();
            row.reserve(count);
            for (unsigned i = 0; i < count; ++i)
                row.push_back(ReadField(s, out.Meta.get(), out.Buffer.get(), i, F->Attachment.get(), t.Use));
        }
        cursor->close(s);
        cursor.release();
        statement->free(s);
        statement.release();
        t.Finish(s);
        return rows;
    });
}

void TFbConnection::Execute(std::string_view Sql, const TDBParams& Params)
{
    Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        TTransaction t = F->Begin(s, true);
        const std::string sql(Sql);
        TRef<fb::IStatement> statement(F->Attachment->prepare(s, t.Use, 0, sql.c_str(), kDialect, 0));
        const TMessage in = BindParams(s, Params);
        // Results of EXECUTE PROCEDURE or RETURNING are not wanted, but need room.
        TMessage out = ResultLayout(s, statement.get());
        statement->execute(s, t.Use, in.Meta.get(), in.Buffer.get(), out.Meta.get(), out.Buffer.get());
        statement->free(s);
        statement.release();
        t.Finish(s);
    });
}

void TFbConnection::StartTransaction()
{
    F->RequireConnected();
    if (F->Explicit)
        return;
    Guarded([&] {
        TStatus status;
        F->Explicit.reset(F->Attachment->startTransaction(status.Get(), sizeof kWriteTpb, kWriteTpb));
    });
}

void TFbConnection::Commit() { F->EndExplicit(true); }

void TFbConnection::Rollback() { F->EndExplicit(false); }

} // namespace kvld
