/*
 * Runs SQL on a Firebird database through its object interface and copies results into memory.
 * Connect must come first. Select and Execute then take the same path: Begin picks the explicit
 * transaction or starts one of its own, the statement is prepared, BindParams builds the input
 * message and ResultLayout the output message, and Finish commits a transaction of its own.
 * Guarded turns engine errors into EDatabaseError, while the holders release whatever was open
 * when an error cuts the path short.
 */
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
// Room for the longest such text: YYYY-MM-DD HH:MM:SS.FFFF takes 24 characters.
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
    static fb::IMaster* const kMaster = [] {
        // Must precede the next line, which is the first use of the client. The static initializer
        // runs both once, even when threads arrive together.
        PrepareFirebirdEnvironment();
        return fb::fb_get_master_interface();
    }();
    return kMaster;
}

// A status for one sequence of calls; the wrapper raises fb::FbException.
class TStatus {
public:
    TStatus() : FStatus(Master()->getStatus()), FWrapper(FStatus) {}
    // A status is disposed, not reference counted, so TRef does not fit it.
    ~TStatus() { FStatus->dispose(); }
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;
    fb::ThrowStatusWrapper* Get() { return &FWrapper; }

private:
    // Declared before FWrapper, which is built from it: members are initialized in declaration
    // order.
    fb::IStatus* FStatus;
    fb::ThrowStatusWrapper FWrapper;
};

// Interfaces are released when the holder goes; calls that end an object on
// success (commit, free, close, detach) release it themselves, so the holder
// lets go of it right after such a call succeeds.
template <class T> struct TReleaser {
    void operator()(T* P) const { P->release(); }
};
template <class T> using TRef = std::unique_ptr<T, TReleaser<T>>;

// Runs Body and passes its result on. The exception carries its own copy of the status, which
// matters because a TStatus inside Body is already gone when the handler runs. Other exceptions,
// such as the EDatabaseError of BindParams, pass through unchanged.
template <class F> auto Guarded(F&& Body)
{
    try {
        return Body();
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
        // Made once and kept for the life of the process. Where the system has no such locale this
        // is null, and the thread keeps the one it has.
        static const locale_t kUtf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (kUtf8)
            FPrevious = ::uselocale(kUtf8);
    }
    ~TUtf8CType()
    {
        // Null means that nothing was switched. uselocale affects the calling thread alone, so the
        // object must be destroyed on the thread that made it.
        if (FPrevious)
            ::uselocale(FPrevious);
    }
    TUtf8CType(const TUtf8CType&) = delete;
    TUtf8CType& operator=(const TUtf8CType&) = delete;

private:
    locale_t FPrevious = nullptr;
};

// Store and Load copy bytes rather than cast the pointer, which keeps clear of the aliasing and
// alignment rules for raw buffers.
template <class T> void Store(unsigned char* At, T Value) { std::memcpy(At, &Value, sizeof Value); }
template <class T> T Load(const unsigned char* At)
{
    T value;
    std::memcpy(&value, At, sizeof value);
    return value;
}

// A message buffer; operator new aligns it for every field type.
struct TMessage {
    TRef<fb::IMessageMetadata> FMeta;
    std::unique_ptr<unsigned char[]> FBuffer;

    // FMeta must be set before this call. make_unique also zeroes the buffer, so fields left
    // unwritten hold zeros.
    void Allocate(fb::ThrowStatusWrapper* S) { FBuffer = std::make_unique<unsigned char[]>(FMeta->getMessageLength(S)); }
};

// Metadata of our own for the parameters, typed by the values: the engine
// converts each to the type the statement expects.
TMessage BindParams(fb::ThrowStatusWrapper* S, const TDBParams& Params)
{
    TMessage msg;
    // Without parameters both members stay null, which tells the engine that there is no input
    // message.
    if (Params.empty())
        return msg;
    TRef<fb::IMetadataBuilder> builder(Master()->getMetadataBuilder(S, static_cast<unsigned>(Params.size())));
    for (unsigned i = 0; i < Params.size(); ++i) {
        const TVariant& v = Params[i];
        // The low bit of a Firebird type code marks a field that may be NULL, hence the + 1 on
        // each type.
        switch (v.Type()) {
        case TVarType::Boolean: builder->setType(S, i, SQL_BOOLEAN + 1); builder->setLength(S, i, 1); break;
        case TVarType::Integer: builder->setType(S, i, SQL_LONG + 1); builder->setLength(S, i, 4); break;
        case TVarType::Int64: builder->setType(S, i, SQL_INT64 + 1); builder->setLength(S, i, 8); break;
        case TVarType::Double: builder->setType(S, i, SQL_DOUBLE + 1); builder->setLength(S, i, 8); break;
        case TVarType::Empty:
        case TVarType::Null:
        case TVarType::String: {
            const std::size_t size = v.IsText() ? v.StringRef().size() : 0;
            // The length in front of a VARYING value has 16 bits, so 65535 bytes of UTF-8 is the
            // limit. The message counts parameters from 1.
            if (size > std::numeric_limits<std::uint16_t>::max())
                throw EDatabaseError("Parameter " + std::to_string(i + 1) + " is too long");
            builder->setType(S, i, SQL_VARYING + 1);
            // An empty text or a NULL still declares one byte; its actual length stays 0 in the
            // buffer.
            builder->setLength(S, i, static_cast<unsigned>(size == 0 ? 1 : size));
            builder->setCharSet(S, i, kCharSetUtf8);
            break;
        }
        case TVarType::Object: throw EDatabaseError("Parameter " + std::to_string(i + 1) + " can not be bound");
        }
        builder->setScale(S, i, 0);
    }
    // Offsets are known only from the finished metadata, so the values need a second pass over the
    // parameters.
    msg.FMeta.reset(builder->getMetadata(S));
    msg.Allocate(S);
    for (unsigned i = 0; i < Params.size(); ++i) {
        const TVariant& v = Params[i];
        unsigned char* at = msg.FBuffer.get() + msg.FMeta->getOffset(S, i);
        // The indicator is -1 for NULL and 0 for a value. An Empty variant is sent as NULL.
        Store<std::int16_t>(msg.FBuffer.get() + msg.FMeta->getNullOffset(S, i), v.IsNull() || v.IsEmpty() ? -1 : 0);
        switch (v.Type()) {
        case TVarType::Boolean: Store<std::uint8_t>(at, v.AsBoolean() ? 1 : 0); break;
        case TVarType::Integer: Store<std::int32_t>(at, v.AsInteger()); break;
        case TVarType::Int64: Store<std::int64_t>(at, v.AsInt64()); break;
        case TVarType::Double: Store<double>(at, v.AsDouble()); break;
        case TVarType::String:
            // A VARYING value is a 2-byte length followed by the bytes without a terminator: "abc"
            // is stored as 3 and then the three letters from at + 2.
            Store<std::uint16_t>(at, static_cast<std::uint16_t>(v.StringRef().size()));
            std::memcpy(at + 2, v.StringRef().data(), v.StringRef().size());
            break;
        // Empty and Null need no data beside the indicator, and Object was refused in the first
        // pass.
        default: break;
        }
    }
    return msg;
}

// The statement's result layout, with scaled and floating numbers read as
// doubles and dates and times as the engine's text.
TMessage ResultLayout(fb::ThrowStatusWrapper* S, fb::IStatement* Statement)
{
    TRef<fb::IMessageMetadata> native(Statement->getOutputMetadata(S));
    // Starting from the statement's own metadata leaves the columns not changed below in their
    // native form.
    TRef<fb::IMetadataBuilder> builder(native->getBuilder(S));
    const unsigned count = native->getCount(S);
    for (unsigned i = 0; i < count; ++i) {
        // Drops the nullable bit: a nullable SQL_LONG arrives as 497, and clearing the bit gives
        // 496, the constant compared with.
        const unsigned type = native->getType(S, i) & ~1u;
        // A scaled number is an integer with a negative power of ten: 1234 with scale -2 means
        // 12.34. Asking for a double makes the engine apply the scale, which would be lost if the
        // raw integer were read.
        const bool scaled = native->getScale(S, i) < 0;
        if (type == SQL_FLOAT || type == SQL_D_FLOAT
            || (scaled && (type == SQL_SHORT || type == SQL_LONG || type == SQL_INT64))) {
            builder->setType(S, i, SQL_DOUBLE + 1);
            builder->setLength(S, i, 8);
            builder->setScale(S, i, 0);
        } else if (type == SQL_TYPE_DATE || type == SQL_TYPE_TIME || type == SQL_TIMESTAMP) {
            builder->setType(S, i, SQL_VARYING + 1);
            builder->setLength(S, i, kDateTextLength);
            builder->setCharSet(S, i, kCharSetNone);
        }
    }
    TMessage msg;
    msg.FMeta.reset(builder->getMetadata(S));
    msg.Allocate(S);
    return msg;
}

std::string ReadBlob(fb::ThrowStatusWrapper* S, fb::IAttachment* Attachment, fb::ITransaction* Transaction,
                     ISC_QUAD Id)
{
    TRef<fb::IBlob> blob(Attachment->openBlob(S, Transaction, &Id, 0, nullptr));
    std::string text;
    char chunk[16384];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(S, sizeof chunk, chunk, &got);
        // RESULT_SEGMENT means that the segment did not fit and continues with the next call, so
        // its bytes count as well. A segment of 40000 bytes arrives as 16384, 16384 and 7232.
        if (result != fb::IStatus::RESULT_OK && result != fb::IStatus::RESULT_SEGMENT)
            break;
        text.append(chunk, got);
    }
    blob->close(S);
    blob.release();
    return text;
}

TVariant ReadField(fb::ThrowStatusWrapper* S, fb::IMessageMetadata* Meta, const unsigned char* Buffer, unsigned I,
                   fb::IAttachment* Attachment, fb::ITransaction* Transaction)
{
    // Tested before the data, because the bytes of a NULL field carry no value.
    if (Load<std::int16_t>(Buffer + Meta->getNullOffset(S, I)) != 0)
        return TVariant::Null();
    const unsigned char* at = Buffer + Meta->getOffset(S, I);
    // The cases rely on ResultLayout having already turned floats, scaled integers, dates and
    // times into doubles or VARYING text.
    switch (Meta->getType(S, I) & ~1u) {
    case SQL_TEXT: {
        // CHAR fields come padded with blanks to their full byte length.
        std::string text(reinterpret_cast<const char*>(at), Meta->getLength(S, I));
        // For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so
        // everything is erased. Blanks that were stored on purpose at the end are lost too.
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
    // The buffer holds just the blob's id; the content has to be fetched while the transaction is
    // still open.
    case SQL_BLOB: return TVariant(ReadBlob(S, Attachment, Transaction, Load<ISC_QUAD>(at)));
    default: return TVariant::Null(); // arrays have no variant form
    }
}

// Rolls back a transaction still open when it goes, so that an error on the way
// never leaves one behind.
struct TTransaction {
    // Set just for a transaction that Begin started itself. For the explicit one it stays empty,
    // so neither Finish nor the destructor ends what the caller controls; FUse is the one to run
    // in either way.
    TRef<fb::ITransaction> FOwn;
    fb::ITransaction* FUse = nullptr;

    TTransaction() = default;
    // Moving empties the source's FOwn, so its destructor rolls nothing back, and the copied FUse
    // still points to the same interface.
    TTransaction(TTransaction&&) = default;
    TTransaction& operator=(TTransaction&&) = delete;

    ~TTransaction()
    {
        if (FOwn) {
            try {
                // A status of its own, since the one in use may hold the error that led here.
                // Exceptions of the engine must not leave a destructor.
                TStatus status;
                FOwn->rollback(status.Get());
                FOwn.release();
            } catch (const fb::FbException&) {
                // Releasing the interface then ends the transaction.
            }
        }
    }
    void Finish(fb::ThrowStatusWrapper* S)
    {
        if (FOwn) {
            FOwn->commit(S);
            FOwn.release();
        }
    }
};

} // namespace

struct TFbConnection::TImpl {
    TRef<fb::IAttachment> FAttachment;
    // Declared after the attachment so that it is released before it.
    TRef<fb::ITransaction> FExplicit;

    void RequireConnected() const
    {
        if (!FAttachment)
            throw EDatabaseError("Database is not connected");
    }

    // When the engine refuses the commit or rollback, the release is skipped and FExplicit stays
    // set, so InTransaction is still true and the caller can roll back.
    void EndExplicit(bool Commit)
    {
        if (!FExplicit)
            throw EDatabaseError("Transaction is not active");
        Guarded([&] {
            TStatus status;
            if (Commit)
                FExplicit->commit(status.Get());
            else
                FExplicit->rollback(status.Get());
            FExplicit.release();
        });
    }

    // The explicit transaction when there is one, else a new one of our own.
    TTransaction Begin(fb::ThrowStatusWrapper* S, bool Write)
    {
        // Select and Execute use FAttachment right after Begin without a test of their own, so the
        // check belongs here.
        RequireConnected();
        TTransaction t;
        // The explicit transaction was started for writing and serves reads as well, so a Select
        // sees the changes not yet committed in it. Write has no effect in this case.
        if (FExplicit) {
            t.FUse = FExplicit.get();
        } else {
            // Both blocks have five bytes, so the expression keeps its array type and sizeof tpb
            // is 5. Blocks of different lengths would decay to pointers, and sizeof would give the
            // size of a pointer.
            const auto& tpb = Write ? kWriteTpb : kReadTpb;
            t.FOwn.reset(FAttachment->startTransaction(S, sizeof tpb, tpb));
            t.FUse = t.FOwn.get();
        }
        return t;
    }
};

TFbConnection::TFbConnection() : FImpl(std::make_unique<TImpl>()) {}

TFbConnection::~TFbConnection() { Disconnect(); }

bool TFbConnection::Connected() const { return FImpl->FAttachment != nullptr; }

bool TFbConnection::InTransaction() const { return FImpl->FExplicit != nullptr; }

void TFbConnection::Connect(const std::string& Path, const std::string& User, const std::string& Password)
{
    // An earlier connection is gone even if the new one then fails, and its open transaction is
    // rolled back.
    Disconnect();
    Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        fb::IUtil* util = Master()->getUtilInterface();
        // The builder is disposed rather than released, so it gets its own deleter.
        std::unique_ptr<fb::IXpbBuilder, void (*)(fb::IXpbBuilder*)> dpb(
            util->getXpbBuilder(s, fb::IXpbBuilder::DPB, nullptr, 0), [](fb::IXpbBuilder* B) { B->dispose(); });
        dpb->insertString(s, isc_dpb_user_name, User.c_str());
        dpb->insertString(s, isc_dpb_password, Password.c_str());
        // Makes the engine exchange texts with this connection in UTF-8; the tag after it says
        // that the file name is UTF-8 too.
        dpb->insertString(s, isc_dpb_lc_ctype, "UTF8");
        dpb->insertTag(s, isc_dpb_utf8_filename);
        TRef<fb::IProvider> provider(Master()->getDispatcher());
        // Has to be alive during the attachment below; the thread's former locale returns when the
        // lambda ends.
        const TUtf8CType utf8;
        FImpl->FAttachment.reset(
            provider->attachDatabase(s, Path.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s)));
    });
}

void TFbConnection::Disconnect() noexcept
{
    // An explicit transaction needs an attachment to start, so without one there is nothing to
    // end.
    if (!FImpl->FAttachment)
        return;
    try {
        TStatus status;
        if (FImpl->FExplicit) {
            // Must come before detach, which the engine refuses while a transaction is open.
            // Uncommitted work is discarded.
            FImpl->FExplicit->rollback(status.Get());
            FImpl->FExplicit.release();
        }
        FImpl->FAttachment->detach(status.Get());
        FImpl->FAttachment.release();
    } catch (const fb::FbException&) {
        // Releasing the interfaces ends the transaction and the attachment.
    }
    // Both are already empty after a clean end. After an error the transaction goes first, then
    // the attachment it belongs to.
    FImpl->FExplicit.reset();
    FImpl->FAttachment.reset();
}

TDBRows TFbConnection::Select(std::string_view Sql, const TDBParams& Params)
{
    return Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        // Declared before the statement and the cursor, so that on an error they are released
        // before the rollback.
        TTransaction t = FImpl->Begin(s, false);
        // A string_view need not end in a zero, but prepare is given length 0 and reads up to the
        // terminator.
        const std::string sql(Sql);
        TRef<fb::IStatement> statement(FImpl->FAttachment->prepare(s, t.FUse, 0, sql.c_str(), kDialect,
                                                               fb::IStatement::PREPARE_PREFETCH_METADATA));
        const TMessage in = BindParams(s, Params);
        TMessage out = ResultLayout(s, statement.get());
        TRef<fb::IResultSet> cursor(
            statement->openCursor(s, t.FUse, in.FMeta.get(), in.FBuffer.get(), out.FMeta.get(), 0));
        TDBRows rows;
        const unsigned count = out.FMeta->getCount(s);
        // The alias is what FieldByName will look for: SELECT A AS B yields a field named B.
        for (unsigned i = 0; i < count; ++i)
            rows.FNames.emplace_back(out.FMeta->getAlias(s, i));
        // Each fetch overwrites the same buffer, so ReadField has to copy a record's values out
        // before the next one.
        while (cursor->fetchNext(s, out.FBuffer.get()) == fb::IStatus::RESULT_OK) {
            auto& row = rows.FRows.emplace_back();
            row.reserve(count);
            for (unsigned i = 0; i < count; ++i)
                row.push_back(ReadField(s, out.FMeta.get(), out.FBuffer.get(), i, FImpl->FAttachment.get(), t.FUse));
        }
        // The cursor ends before its statement, and both end before the commit.
        cursor->close(s);
        cursor.release();
        statement->free(s);
        statement.release();
        // An exception before this point leaves FOwn set, and the destructor of t rolls back
        // instead.
        t.Finish(s);
        return rows;
    });
}

void TFbConnection::Execute(std::string_view Sql, const TDBParams& Params)
{
    Guarded([&] {
        TStatus status;
        auto* s = status.Get();
        // Without an explicit transaction each statement is committed on its own; within one, the
        // change waits for Commit.
        TTransaction t = FImpl->Begin(s, true);
        const std::string sql(Sql);
        TRef<fb::IStatement> statement(FImpl->FAttachment->prepare(s, t.FUse, 0, sql.c_str(), kDialect, 0));
        const TMessage in = BindParams(s, Params);
        // Results of EXECUTE PROCEDURE or RETURNING are not wanted, but need room.
        TMessage out = ResultLayout(s, statement.get());
        statement->execute(s, t.FUse, in.FMeta.get(), in.FBuffer.get(), out.FMeta.get(), out.FBuffer.get());
        statement->free(s);
        statement.release();
        t.Finish(s);
    });
}

void TFbConnection::StartTransaction()
{
    FImpl->RequireConnected();
    // Calls do not nest: after two starts the first Commit ends the transaction, and a second one
    // raises "Transaction is not active".
    if (FImpl->FExplicit)
        return;
    Guarded([&] {
        TStatus status;
        FImpl->FExplicit.reset(FImpl->FAttachment->startTransaction(status.Get(), sizeof kWriteTpb, kWriteTpb));
    });
}

void TFbConnection::Commit() { FImpl->EndExplicit(true); }

void TFbConnection::Rollback() { FImpl->EndExplicit(false); }

} // namespace kvld
