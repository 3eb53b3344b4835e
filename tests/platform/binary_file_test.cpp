/*
 * Tests for BinaryReader and BinaryWriter over a QIODevice, over a QByteArray in memory, and in
 * the InPieces mode that reads the device one piece at a time. Fields are little-endian: Integer
 * takes 2 bytes, Long 4, and Boolean 2 (FF FF for true). Reading past the end or seeking out of
 * range sets a sticky failure, after which reads return 0 or empty. The helpers build byte arrays,
 * read-only buffers and a counting pattern, so that the value at any even offset can be predicted.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "runtime/binary_file.h"

using namespace kz;

namespace {

// Takes unsigned literals, so bytes above 0x7F can be written without casts.
QByteArray Bytes(std::initializer_list<unsigned char> values)
{
    QByteArray bytes;
    for (unsigned char v : values)
        bytes += char(v);
    return bytes;
}

// A read-only buffer over fixed bytes, for the reader tests.
class ReadBuffer : public QBuffer {
public:
    // Opened read-only, so a writer over it fails at the first write.
    explicit ReadBuffer(const QByteArray& bytes)
    {
        setData(bytes);
        open(QIODevice::ReadOnly);
    }
};

// Bytes whose Integer at each even offset k is k / 2 (modulo 65536).
QByteArray Counting(qsizetype size)
{
    QByteArray bytes(size, '\0');
    // The low byte comes first. For example, offset 6 holds 03 00, read as 3. For an odd size the
    // last byte stays 0.
    for (qsizetype k = 0; k + 1 < size; k += 2) {
        bytes[k] = char(k / 2);
        bytes[k + 1] = char(k / 2 >> 8);
    }
    return bytes;
}

}  // namespace

TEST(BinaryFile, WritesLittleEndianFields)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer is built from a reference here and from a pointer below; both forms are accepted.
    BinaryWriter writer(buffer);
    writer.writeInteger(-2);
    writer.writeLong(0x01020304);
    writer.writeBoolean(true);
    writer.writeBoolean(false);
    writer.writeSingle(1.0f);
    writer.writeBytes("ab");
    EXPECT_TRUE(writer.ok());
    // -2 is FE FF, 0x01020304 is 04 03 02 01, true is FF FF and false is 00 00, 1.0f is 00 00 80
    // 3F, and the bytes follow raw with no length prefix.
    EXPECT_EQ(buffer.data(),
              Bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 'a', 'b'}));
}

TEST(BinaryFile, ReadsBackWhatWasWritten)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryWriter writer(&buffer);
    writer.writeInteger(-32768);
    writer.writeLong(-2147483647 - 1);
    writer.writeSingle(-2.5f);
    writer.writeDouble(0.1);
    writer.writeBoolean(true);
    writer.writeBytes("xyz");
    ASSERT_TRUE(writer.ok());

    // The writer left the buffer's position at the end, hence the seek back to 0.
    BinaryReader reader(&buffer);
    reader.seek(0);
    EXPECT_EQ(reader.readInteger(), -32768);
    EXPECT_EQ(reader.readLong(), -2147483647 - 1);
    EXPECT_EQ(reader.readSingle(), -2.5f);
    // The bits are stored unchanged, so exact comparison of doubles holds.
    EXPECT_EQ(reader.readDouble(), 0.1);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_EQ(reader.readBytes(3), QByteArray("xyz"));
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
}

TEST(BinaryFile, AnyNonZeroBooleanIsTrue)
{
    // A Boolean takes 2 bytes: 01 00 is non-zero and reads true, 00 00 reads false.
    ReadBuffer buffer(Bytes({0x01, 0x00, 0x00, 0x00}));
    BinaryReader reader(buffer);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_TRUE(reader.ok());
}

TEST(BinaryFile, ReadingPastTheEndFails)
{
    ReadBuffer buffer(Bytes({0x05, 0x00, 0x07}));
    BinaryReader reader(buffer);
    EXPECT_EQ(reader.readInteger(), 5);
    EXPECT_TRUE(reader.ok());
    // Of the three bytes, two go to the first Integer (5). The one byte left cannot make an
    // Integer, so the read gives 0 and sets the failure.
    EXPECT_EQ(reader.readInteger(), 0);  // only one byte left
    EXPECT_FALSE(reader.ok());
}

TEST(BinaryFile, FailureIsSticky)
{
    ReadBuffer buffer(Bytes({0x01, 0x00, 0x02, 0x00}));
    BinaryReader reader(buffer);
    // The four bytes 01 00 02 00 make the Long 0x00020001, leaving nothing for the Integer.
    // Seeking back afterwards does not clear the failure.
    EXPECT_EQ(reader.readLong(), 0x00020001);
    EXPECT_EQ(reader.readInteger(), 0);
    reader.seek(0);
    EXPECT_EQ(reader.readInteger(), 0);
    EXPECT_FALSE(reader.ok());
}

TEST(BinaryFile, OversizedOrNegativeByteCountFails)
{
    ReadBuffer buffer(QByteArray("abc"));
    BinaryReader huge(buffer);
    // The request exceeds the three bytes, so it fails without consuming anything: the buffer's
    // position stays at 0.
    EXPECT_TRUE(huge.readBytes(2'000'000'000).isEmpty());
    EXPECT_FALSE(huge.ok());
    EXPECT_EQ(buffer.pos(), 0);

    // A fresh reader over the same buffer fails on a negative count.
    BinaryReader negative(buffer);
    EXPECT_TRUE(negative.readBytes(-1).isEmpty());
    EXPECT_FALSE(negative.ok());
}

TEST(BinaryFile, ZeroBytesAtTheEndIsFine)
{
    ReadBuffer buffer(QByteArray("ab"));
    BinaryReader reader(buffer);
    EXPECT_EQ(reader.readBytes(2), QByteArray("ab"));
    // Asking for zero bytes at the end is not a failure.
    EXPECT_TRUE(reader.readBytes(0).isEmpty());
    EXPECT_TRUE(reader.ok());
}

TEST(BinaryFile, SeekThenOverwrite)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    BinaryWriter writer(buffer);
    // Writing the Integer 1 over the first two bytes of the Long leaves the size at 4.
    writer.writeLong(0);
    writer.seek(0);
    writer.writeInteger(1);
    EXPECT_EQ(writer.pos(), 2);
    EXPECT_TRUE(writer.ok());
    EXPECT_EQ(buffer.data(), Bytes({0x01, 0x00, 0x00, 0x00}));

    // A negative position fails.
    writer.seek(-1);
    EXPECT_FALSE(writer.ok());
}

TEST(BinaryFile, WriteToReadOnlyDeviceFails)
{
    ReadBuffer buffer({});
    BinaryWriter writer(buffer);
    writer.writeInteger(1);
    EXPECT_FALSE(writer.ok());
}

// --- in memory ---

TEST(BinaryFile, ReaderInMemoryReadsAsOverADevice)
{
    // 13 bytes: an Integer, a Long, a Single, "ab" and one stray byte. All three readers must
    // agree field by field, and reach position 2 + 4 + 4 + 2 = 12 before the stray byte.
    const QByteArray bytes = Bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 'a', 'b', 0x07});
    ReadBuffer buffer(bytes);
    BinaryReader device(buffer);
    BinaryReader memory(bytes);
    ReadBuffer piecesBuffer(bytes);
    BinaryReader pieces(piecesBuffer, BinaryReader::InPieces{});
    for (BinaryReader* reader : {&device, &memory, &pieces}) {
        EXPECT_EQ(reader->bytesLeft(), 13);
        EXPECT_EQ(reader->readInteger(), -2);
        EXPECT_EQ(reader->readLong(), 0x01020304);
        EXPECT_EQ(reader->readSingle(), 1.0f);
        EXPECT_EQ(reader->readBytes(2), QByteArray("ab"));
        EXPECT_EQ(reader->pos(), 12);
        EXPECT_FALSE(reader->atEnd());
        EXPECT_EQ(reader->readInteger(), 0);  // one byte left
        EXPECT_FALSE(reader->ok());
        reader->seek(0);
        EXPECT_EQ(reader->readInteger(), 0) << "failure is sticky";
    }
}

TEST(BinaryFile, IntegersInOneGoOrNotAtAll)
{
    // Reads all requested Integers or none: words[2] is never touched, and the failed read of one
    // Integer from one byte leaves words[0] unchanged.
    const QByteArray bytes = Bytes({0x01, 0x00, 0xFF, 0xFF, 0x03});
    BinaryReader reader(bytes);
    Integer words[3] = {9, 9, 9};
    EXPECT_TRUE(reader.readIntegers(words, 2));
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], -1);
    EXPECT_EQ(words[2], 9);
    EXPECT_FALSE(reader.readIntegers(words, 1));  // one byte left
    EXPECT_EQ(words[0], 1);
    EXPECT_FALSE(reader.ok());

    BinaryReader negative(bytes);
    EXPECT_FALSE(negative.readIntegers(words, -1));
}

TEST(BinaryFile, SeekInMemoryStaysWithinTheBytes)
{
    const QByteArray bytes("abcd");
    BinaryReader reader(bytes);
    // Seeking to the size (the end) is allowed; one past it fails.
    reader.seek(4);
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
    reader.seek(5);
    EXPECT_FALSE(reader.ok());
}

TEST(BinaryFile, WriterInMemoryAppendsAndOverwritesAfterASeek)
{
    QByteArray bytes("x");
    // The in-memory writer starts at the end of "x", so 1 + 2 + 4 + 2 bytes bring it to position
    // 9.
    BinaryWriter writer(bytes);
    writer.writeInteger(-2);
    writer.writeLong(0x01020304);
    writer.writeBytes("ab");
    EXPECT_EQ(writer.pos(), 9);
    writer.seek(1);
    writer.writeInteger(1);
    EXPECT_EQ(writer.pos(), 3);
    EXPECT_TRUE(writer.ok());
    EXPECT_EQ(bytes, Bytes({'x', 0x01, 0x00, 0x04, 0x03, 0x02, 0x01, 'a', 'b'}));
    // The Long at 8 overlaps the last byte and runs 3 bytes past the end, so the array grows from
    // 9 to 12 bytes.
    writer.seek(8);
    writer.writeLong(0x0A0B0C0D);  // over the end: the bytes grow
    EXPECT_EQ(bytes.size(), 12);
    EXPECT_EQ(bytes.right(4), Bytes({0x0D, 0x0C, 0x0B, 0x0A}));

    // Position 13 lies past the 12 bytes. Once the seek fails, the later write is ignored and the
    // size stays 12.
    writer.seek(13);
    EXPECT_FALSE(writer.ok());
    writer.writeInteger(5);
    EXPECT_EQ(bytes.size(), 12);
}

TEST(BinaryFile, ReaderInPiecesReadsFieldsAcrossPiecesAndHoldsOneAhead)
{
    // Pairs of Integers from offset 2 straddle each piece's end.
    const qint64 size = 3 * BinaryReader::PieceBytes + 6;
    // Counts the device calls, each a system call on a file.
    struct Counted : ReadBuffer {
        using ReadBuffer::ReadBuffer;
        int reads = 0;
        mutable int sizes = 0;
        qint64 readData(char* data, qint64 maxSize) override
        {
            ++reads;
            return ReadBuffer::readData(data, maxSize);
        }
        qint64 size() const override
        {
            ++sizes;
            return ReadBuffer::size();
        }
    } buffer(Counting(size));
    BinaryReader reader(buffer, BinaryReader::InPieces{});
    EXPECT_EQ(reader.readInteger(), 0);
    // Reading one Integer fetches a whole piece from the device.
    EXPECT_EQ(buffer.pos(), BinaryReader::PieceBytes);
    EXPECT_EQ(reader.bytesLeft(), size - 2);
    // Reads pairs from offset 2, checking both values and the reader's position after each pair.
    for (qint64 at = 2; at + 4 <= size; at += 4) {
        Integer pair[2] = {};
        ASSERT_TRUE(reader.readIntegers(pair, 2));
        ASSERT_EQ(pair[0], Integer(at / 2)) << at;
        ASSERT_EQ(pair[1], Integer(at / 2 + 1)) << at;
        ASSERT_EQ(reader.pos(), at + 4);
        // The device is read a piece at a time, as the fields need it.
        ASSERT_LE(buffer.pos() - reader.pos(), BinaryReader::PieceBytes) << at;
    }
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ok());
    // The device calls are bounded: about four pieces take at most 5 reads, and size is asked at
    // most 10 times.
    EXPECT_LE(buffer.reads, 5);
    EXPECT_LE(buffer.sizes, 10);
    EXPECT_EQ(reader.readInteger(), 0);
    EXPECT_FALSE(reader.ok());
    // Running off the end fails the reader but is not a read error.
    EXPECT_EQ(reader.readError(), 0);
}

TEST(BinaryFile, ReaderInPiecesTakesAFieldLongerThanAPiece)
{
    // The field starts at offset 4 and is one and a half pieces long, so it spans a piece
    // boundary. The Integer after it, at an even offset, holds half that offset.
    const QByteArray bytes = Counting(2 * BinaryReader::PieceBytes + 10);
    ReadBuffer buffer(bytes);
    BinaryReader reader(buffer, BinaryReader::InPieces{});
    reader.readLong();
    const qint64 longer = BinaryReader::PieceBytes * 3 / 2;
    EXPECT_EQ(reader.readBytes(longer), bytes.mid(4, longer));
    EXPECT_EQ(reader.readInteger(), Integer((4 + longer) / 2));
    // Back within the piece in hand, and before it.
    reader.seek(6);
    EXPECT_EQ(reader.readInteger(), 3);
    reader.seek(2 * BinaryReader::PieceBytes + 8);
    EXPECT_EQ(reader.readInteger(), Integer((2 * BinaryReader::PieceBytes + 8) / 2));
    EXPECT_TRUE(reader.ok());
    // Too few bytes remain for another field of that length, so the read returns empty and fails.
    EXPECT_FALSE(reader.readBytes(longer).size());
    EXPECT_FALSE(reader.ok());
}

TEST(BinaryFile, ReaderInPiecesTellsAReadErrorFromTheEnd)
{
    // Fails every read after its first piece.
    struct Failing : ReadBuffer {
        using ReadBuffer::ReadBuffer;
        qint64 readData(char* data, qint64 maxSize) override
        {
            // Returns -1 once the device's position reaches PieceBytes, so only the first piece
            // can be read.
            return pos() >= BinaryReader::PieceBytes ? -1 : ReadBuffer::readData(data, maxSize);
        }
    } device(Counting(2 * BinaryReader::PieceBytes));
    BinaryReader reader(device, BinaryReader::InPieces{});
    // Loads the first piece, which succeeds.
    EXPECT_TRUE(reader.readAhead());
    EXPECT_EQ(reader.readError(), 0);
    reader.seek(BinaryReader::PieceBytes - 2);
    // The last Integer of the first piece still reads. The next one needs the second piece, whose
    // read fails with a non-zero readError, unlike running off the end.
    EXPECT_EQ(reader.readInteger(), Integer(BinaryReader::PieceBytes / 2 - 1));
    EXPECT_EQ(reader.readInteger(), 0);
    EXPECT_FALSE(reader.ok());
    EXPECT_NE(reader.readError(), 0);
}

TEST(BinaryFile, ReaderInPiecesReadsADeviceThatAnnouncesNoSize)
{
    // As the system's files under /proc do: size 0, yet content, here more
    // than a piece.
    class Unannounced : public ReadBuffer {
    public:
        using ReadBuffer::ReadBuffer;
        // Always reports size 0, and atEnd follows bytesAvailable, so the reader must keep reading
        // until no data comes.
        qint64 size() const override { return 0; }
        bool atEnd() const override { return bytesAvailable() == 0; }
    };
    // Sizes 0, 2 and one and a half pieces. readAhead succeeds only when there is content.
    for (const qint64 size : {qint64(0), qint64(2), 3 * BinaryReader::PieceBytes / 2}) {
        Unannounced device(Counting(size));
        BinaryReader reader(device, BinaryReader::InPieces{});
        EXPECT_EQ(reader.readAhead(), size > 0);
        for (qsizetype k = 0; k < size; k += 2)
            ASSERT_EQ(reader.readInteger(), Integer(k / 2)) << size;
        EXPECT_TRUE(reader.ok()) << size;
        EXPECT_TRUE(reader.atEnd()) << size;
    }
}
