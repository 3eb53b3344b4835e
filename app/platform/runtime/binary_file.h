// Fields of the program's binary files: little-endian, no padding.
// Integer 2 bytes, Long 4, Single 4, Double 8, Boolean 2 (-1 true, 0 false).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtEndian>

#include <cstdint>
#include <cstring>

#include "runtime/vbtypes.h"

class QIODevice;

namespace kz {

// Reads fields from an open device, from bytes held in memory, or from a
// device a piece at a time: fields are read from memory without a device call
// each, while no more of the device is held than the piece in hand (and a
// field longer than one), however large the device. Reading past the end of
// the data is an error, not zeros: the reader enters a failed state, and that
// read and every later one returns 0 / false / empty without touching the
// data.
class BinaryReader {
public:
    explicit BinaryReader(QIODevice* device);
    explicit BinaryReader(QIODevice& device) : BinaryReader(&device) {}
    // The bytes must outlive the reader.
    explicit BinaryReader(QByteArrayView bytes);
    // Reads the device a piece at a time from its position on.
    struct InPieces {};
    static constexpr qint64 PieceBytes = qint64(1) << 20;
    BinaryReader(QIODevice& device, InPieces);

    Integer readInteger()
    {
        uint16_t raw;
        return readRaw(&raw, sizeof raw) ? Integer(qFromLittleEndian(raw)) : 0;
    }
    Long readLong()
    {
        uint32_t raw;
        return readRaw(&raw, sizeof raw) ? Long(qFromLittleEndian(raw)) : 0;
    }
    float readSingle();
    double readDouble();
    bool readBoolean();  // any non-zero value is true
    QByteArray readBytes(qint64 count);
    // Reads `count` Integers into target in one go; false (and target
    // untouched) when the data ends before them.
    bool readIntegers(Integer* target, qsizetype count);

    bool ok() const { return ok_; }
    // Reading in pieces: the system's error number of a read of the device
    // that failed (the reader failed with it), else 0.
    int readError() const { return readError_; }
    // Reading in pieces: reads a piece now when no byte is in hand; false
    // when none is even then. The reads do it themselves as they need it;
    // this is for seeing a read error before anything is read.
    bool readAhead();
    bool atEnd() const;
    qint64 pos() const;
    // Bytes between the position and the end of the data (of a device that
    // is not sequential; in pieces, of one that announced its size, else the
    // bytes in hand).
    qint64 bytesLeft() const;
    // 0-based byte offset; a negative offset or a failed seek fails the reader.
    void seek(qint64 offset);

private:
    bool readRaw(void* target, qint64 size)
    {
        if (ok_ && size >= 0 && size <= end_ - next_) {
            if (size > 0)  // empty data may have no address
                std::memcpy(target, next_, static_cast<size_t>(size));
            next_ += size;
            return true;
        }
        return readElsewhere(target, size);
    }
    bool readElsewhere(void* target, qint64 size);
    bool canRead(qint64 size);
    // Whether the bytes left are known, to check a length against.
    bool sizeKnown() const;
    bool readFromDevice(void* target, qint64 size);
    // Holds at least `size` bytes in hand, reading a piece; false when the
    // data ends before them.
    bool fillPiece(qint64 size);

    // Read field by field.
    QIODevice* device_ = nullptr;
    // Read in pieces: the device, its size as it announced it when the
    // reading began (0: unknown), the piece in hand and the device's
    // position of the piece's first byte.
    QIODevice* pieces_ = nullptr;
    qint64 piecesSize_ = 0;
    QByteArray piece_;
    qint64 pieceAt_ = 0;
    // The bytes in memory (the piece in hand): the first one and the next one
    // to read, and the end.
    const char* begin_ = nullptr;
    const char* next_ = nullptr;
    const char* end_ = nullptr;
    bool ok_ = true;
    int readError_ = 0;
};

// Writes fields to an open device, or appends them to bytes in memory. A
// short or failed write enters a failed state; later writes are skipped.
class BinaryWriter {
public:
    explicit BinaryWriter(QIODevice* device);
    explicit BinaryWriter(QIODevice& device) : BinaryWriter(&device) {}
    // Writes into `bytes` from its end; the array must outlive the writer.
    explicit BinaryWriter(QByteArray& bytes);

    void writeInteger(Integer value)
    {
        const uint16_t raw = qToLittleEndian(uint16_t(value));
        writeRaw(&raw, sizeof raw);
    }
    void writeLong(Long value)
    {
        const uint32_t raw = qToLittleEndian(uint32_t(value));
        writeRaw(&raw, sizeof raw);
    }
    void writeSingle(float value);
    void writeDouble(double value);
    void writeBoolean(bool value);
    void writeBytes(QByteArrayView bytes) { writeRaw(bytes.data(), bytes.size()); }

    bool ok() const { return ok_; }
    qint64 pos() const;
    // 0-based byte offset; a negative offset or a failed seek fails the
    // writer. In memory the offset must lie within the bytes written.
    void seek(qint64 offset);

private:
    void writeRaw(const void* data, qint64 size)
    {
        // At the end of the bytes in memory: resize leaves the new bytes
        // uninitialized for the copy, and grows the room geometrically.
        if (ok_ && !device_ && at_ == bytes_->size()) {
            if (size > 0) {  // an empty view may have no address
                bytes_->resize(at_ + size);
                std::memcpy(bytes_->data() + at_, data, static_cast<size_t>(size));
                at_ += size;
            }
        } else {
            writeElsewhere(data, size);
        }
    }
    void writeElsewhere(const void* data, qint64 size);

    QIODevice* device_ = nullptr;
    QByteArray* bytes_ = nullptr;
    qint64 at_ = 0;  // in memory: where the next byte goes
    bool ok_ = true;
};

}  // namespace kz
