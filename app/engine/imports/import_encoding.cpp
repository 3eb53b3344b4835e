#include "imports/import_encoding.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bitset>
#include <cstring>

#include "host/long_job.h"
#include "host/ui_seam.h"
#include "runtime/cp932.h"
#include "runtime/file_errors.h"

namespace kz {

namespace {

constexpr qint64 BlockSize = 1 << 20;
// Past this many multi-byte characters and flaws the rest of a file would
// not change the verdict of a file in one encoding.
constexpr qint64 EnoughEvidence = 4096;

// Whether CP932 holds `c`, asked of the converter once per character.
bool Cp932Holds(char16_t c)
{
    thread_local std::bitset<0x10000> asked;
    thread_local std::bitset<0x10000> held;
    if (!asked.test(c)) {
        asked.set(c);
        held.set(c, ToCp932(QString(QChar(c))) != "?");
    }
    return held.test(c);
}

// What the multi-byte bytes read so far say.
struct Evidence {
    qint64 japanese = 0;  // whole characters of Japanese UTF-8 text that CP932 holds
    // Runs of bytes that form no UTF-8 sequence, each up to the next byte
    // that can begin one: a stray byte, wherever it falls, and a character
    // cut by the file's end count once each.
    qint64 flaws = 0;
    qint64 flawBytes = 0;  // the bytes of those runs

    bool enough() const { return japanese + flawBytes >= EnoughEvidence; }
    ForeignEncoding verdict() const
    {
        return japanese >= 2 && flaws <= std::max<qint64>(1, japanese / 16) ? ForeignEncoding::Utf8
                                                                            : ForeignEncoding::None;
    }
    void flaw(qsizetype bytes)
    {
        ++flaws;
        flawBytes += bytes;
    }
};

// The length of the UTF-8 sequence that `lead` begins, if it begins one.
qsizetype SequenceLength(uchar lead) { return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1; }

// Whether a UTF-8 sequence can begin with `byte`: not a continuation byte,
// nor one that no UTF-8 text holds.
bool CanBegin(uchar byte) { return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4); }

// A character of Japanese UTF-8 text (three bytes, lead E3 to E9 for
// U+3000 to U+9FFF, EF for the full-width forms) that CP932 holds; CP932
// text forms such sequences only by chance, mostly of characters it lacks.
bool IsJapanese(QByteArrayView sequence)
{
    const auto lead = uchar(sequence[0]);
    if (sequence.size() != 3 || lead < 0xE3 || (lead > 0xE9 && lead != 0xEF) || !sequence.isValidUtf8())
        return false;
    const auto c = char16_t((lead & 0x0F) << 12 | (uchar(sequence[1]) & 0x3F) << 6 | (uchar(sequence[2]) & 0x3F));
    return Cp932Holds(c);
}

// Whether the four bytes are a Japanese character with a stray byte within
// it, after its lead: the character still counts, beside the flaw.
bool IsJapaneseWithStrayByte(QByteArrayView bytes)
{
    const char strayFirst[] = {bytes[0], bytes[2], bytes[3]};
    const char straySecond[] = {bytes[0], bytes[1], bytes[3]};
    return IsJapanese(QByteArrayView(strayFirst, 3)) || IsJapanese(QByteArrayView(straySecond, 3));
}

qsizetype SkipAscii(QByteArrayView bytes, qsizetype at)
{
    constexpr quint64 HighBits = 0x8080808080808080;
    for (quint64 word = 0; at + 8 <= bytes.size(); at += 8) {
        std::memcpy(&word, bytes.data() + at, 8);
        if (word & HighBits)
            break;
    }
    while (at < bytes.size() && uchar(bytes[at]) < 0x80)
        ++at;
    return at;
}

// Adds what `bytes` say to `evidence`; returns how many bytes were weighed:
// all of them when the file ends with them, else all but the last few,
// which a sequence (with a stray byte in it) may go on from, and which go
// with the next block.
qsizetype Weigh(QByteArrayView bytes, bool fileEnds, Evidence& evidence)
{
    qsizetype at = 0;
    for (;;) {
        at = SkipAscii(bytes, at);
        if (at == bytes.size())
            return at;
        const qsizetype length = SequenceLength(uchar(bytes[at]));
        if (!fileEnds && at + length + 1 > bytes.size())
            return at;
        const QByteArrayView whole = at + length <= bytes.size() ? bytes.sliced(at, length) : QByteArrayView();
        const bool formsOne = CanBegin(uchar(bytes[at])) && !whole.isEmpty() && whole.isValidUtf8();
        if (formsOne && IsJapanese(whole)) {
            ++evidence.japanese;
            at += length;
        } else if (length == 3 && at + 4 <= bytes.size() && IsJapaneseWithStrayByte(bytes.sliced(at, 4))) {
            evidence.flaw(1);
            ++evidence.japanese;
            at += 4;
        } else if (formsOne) {
            at += length;
        } else {
            // No sequence begins here: the run of bytes up to the next one
            // that can begin one is one flaw.
            const qsizetype start = at;
            for (++at; at < bytes.size() && !CanBegin(uchar(bytes[at]));)
                ++at;
            evidence.flaw(at - start);
        }
    }
}

// The next block, no larger than what is left: a read allocates all it
// asks for, which would cost a short file far more than its reading.
QByteArray NextBlock(QIODevice& device)
{
    return device.read(device.isSequential() ? BlockSize : std::min(BlockSize, device.bytesAvailable()));
}

ForeignEncoding ByteOrderMark(QByteArrayView start)
{
    if (start.startsWith("\xEF\xBB\xBF"))
        return ForeignEncoding::Utf8Bom;
    if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF"))
        return ForeignEncoding::Utf16;
    return ForeignEncoding::None;
}

}  // namespace

ForeignEncoding SniffForeignEncoding(QIODevice& device, const std::function<bool(qint64 read)>& goOn)
{
    QByteArray block = NextBlock(device);
    if (const ForeignEncoding marked = ByteOrderMark(block); marked != ForeignEncoding::None)
        return marked;
    qint64 read = block.size();
    Evidence evidence;
    // Each block is weighed before the next is read: most files are decided
    // in their first.
    for (QByteArray bytes = block;;) {
        const bool fileEnds = device.isSequential() ? block.isEmpty() : device.atEnd();
        const qsizetype weighed = Weigh(bytes, fileEnds, evidence);
        if (fileEnds || evidence.enough())
            return evidence.verdict();
        if (goOn && !goOn(read))
            return ForeignEncoding::None;
        block = NextBlock(device);
        read += block.size();
        bytes = bytes.sliced(weighed) + block;
    }
}

QString ImportEncodingProblem(const QString& path, const std::function<bool(qint64 read)>& goOn)
{
    QFile file(path);
    if (OpenForReading(file) != 0)
        return {};
    QString looksLike;
    switch (SniffForeignEncoding(file, goOn)) {
    case ForeignEncoding::None:
        return {};
    case ForeignEncoding::Utf8Bom:
        looksLike = QStringLiteral("UTF-8(BOM付き)");
        break;
    case ForeignEncoding::Utf16:
        looksLike = QStringLiteral("UTF-16");
        break;
    case ForeignEncoding::Utf8:
        looksLike = QStringLiteral("UTF-8");
        break;
    }
    return QStringLiteral("このファイルは") + looksLike
           + QStringLiteral("で書かれているようです。Kelvorzunが読むのはShift_JIS(CP932)のファイルだけです。"
                            "Shift_JIS(CP932)で保存し直してから取り込んでください。");
}

bool ImportFileAccepted(const QString& path)
{
    bool shown = false;
    bool stopped = false;
    QString problem;
    {
        HourglassScope busy;
        LongJob job(QFileInfo(path).size(), QString(), LongJob::Bar::Fills,
                    [&shown, &path](const QString&, float ratio) {
                        if (!shown) {
                            ui().showProcessing(QStringLiteral("取り込み中"), path, QString(), false, true, false);
                            shown = true;
                        }
                        return ui().setProcessingProgress(QString(), ratio);
                    });
        problem = ImportEncodingProblem(path, [&job, &stopped](qint64 read) {
            stopped = !job.step(read);
            return !stopped;
        });
    }
    if (shown)
        ui().endProcessing();
    if (!problem.isEmpty())
        MsgBox(problem, vbExclamation);
    return problem.isEmpty() && !stopped;
}

}  // namespace kz
