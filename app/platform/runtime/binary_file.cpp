#include "runtime/binary_file.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <utility>

namespace kz {

BinaryReader::BinaryReader(QIODevice* device) : device_(device) { Q_ASSERT(device_); }

BinaryReader::BinaryReader(QByteArrayView bytes)
    : begin_(bytes.data()), next_(bytes.data()), end_(bytes.data() + bytes.size())
{}

BinaryReader::BinaryReader(QIODevice& device, InPieces)
    // The size is asked once: a file's size is a system call, too slow to
    // check every field's length against.
    : pieces_(&device), piecesSize_(device.isSequential() ? 0 : device.size()), pieceAt_(device.pos())
{}

bool BinaryReader::readElsewhere(void* target, qint64 size)
{
    if (device_)
        return readFromDevice(target, size);
    if (pieces_ && ok_ && size >= 0 && fillPiece(size))
        return readRaw(target, size);
    ok_ = false;
    return false;
}

bool BinaryReader::fillPiece(qint64 size)
{
    // Sizes past a piece come from the field readers, which have checked
    // them against what is left; a file that announces no size (as those of
    // the system under /proc do) is read on until its end.
    const qint64 kept = end_ - next_;
    pieceAt_ += next_ - begin_;
    // The bytes not read yet go to the front, and the rest of the piece is
    // read after them; a field longer than a piece gets a piece of its size.
    const qint64 room = std::max(PieceBytes, size);
    if (piece_.size() < room) {
        QByteArray larger(room, Qt::Uninitialized);
        if (kept > 0)
            std::memcpy(larger.data(), next_, static_cast<size_t>(kept));
        piece_ = std::move(larger);
    } else if (kept > 0) {
        std::memmove(piece_.data(), next_, static_cast<size_t>(kept));
    }
    qint64 held = kept;
    while (held < size) {
        errno = 0;
        const qint64 read = pieces_->read(piece_.data() + held, piece_.size() - held);
        if (read <= 0) {
            if (read < 0)
                readError_ = errno != 0 ? errno : EIO;
            break;
        }
        held += read;
    }
    begin_ = next_ = piece_.constData();
    end_ = begin_ + held;
    return held >= size;
}

bool BinaryReader::readAhead()
{
    if (pieces_ && ok_ && next_ == end_)
        fillPiece(1);
    return next_ != end_;
}

bool BinaryReader::canRead(qint64 size)
{
    // A length read from a damaged file can be huge: check it against what
    // is left before anything is allocated or read for it.
    if (ok_ && (size < 0 || (sizeKnown() && size > bytesLeft())))
        ok_ = false;
    return ok_;
}

bool BinaryReader::sizeKnown() const
{
    if (device_)
        return !device_->isSequential();
    return !pieces_ || piecesSize_ > 0;
}

bool BinaryReader::readFromDevice(void* target, qint64 size)
{
    if (canRead(size) && device_->read(static_cast<char*>(target), size) != size)
        ok_ = false;
    return ok_;
}

float BinaryReader::readSingle()
{
    uint32_t raw;
    return readRaw(&raw, sizeof raw) ? std::bit_cast<float>(qFromLittleEndian(raw)) : 0.0f;
}

double BinaryReader::readDouble()
{
    uint64_t raw;
    return readRaw(&raw, sizeof raw) ? std::bit_cast<double>(qFromLittleEndian(raw)) : 0.0;
}

bool BinaryReader::readBoolean() { return readInteger() != 0; }

QByteArray BinaryReader::readBytes(qint64 count)
{
    if (!canRead(count))
        return {};
    QByteArray bytes(count, Qt::Uninitialized);
    return readRaw(bytes.data(), count) ? bytes : QByteArray();
}

bool BinaryReader::readIntegers(Integer* target, qsizetype count)
{
    const qint64 size = qint64(count) * qint64(sizeof(Integer));
    if (!canRead(size))
        return false;
    if constexpr (std::endian::native == std::endian::little) {
        return readRaw(target, size);
    } else {
        for (qsizetype i = 0; i < count; ++i)
            target[i] = readInteger();
        return ok_;
    }
}

bool BinaryReader::atEnd() const
{
    if (device_)
        return device_->atEnd();
    return next_ == end_ && (!pieces_ || pieces_->atEnd());
}

qint64 BinaryReader::pos() const { return device_ ? device_->pos() : pieceAt_ + (next_ - begin_); }

qint64 BinaryReader::bytesLeft() const
{
    if (device_)
        return device_->size() - device_->pos();
    return piecesSize_ > 0 ? piecesSize_ - pos() : end_ - next_;
}

void BinaryReader::seek(qint64 offset)
{
    if (device_) {
        if (offset < 0 || !device_->seek(offset))
            ok_ = false;
    } else if (offset >= pieceAt_ && offset - pieceAt_ <= end_ - begin_) {
        next_ = begin_ + (offset - pieceAt_);
    } else if (pieces_ && offset >= 0 && pieces_->seek(offset)) {
        // The piece in hand is dropped; the next read starts a new one there.
        begin_ = next_ = end_;
        pieceAt_ = offset;
    } else {
        ok_ = false;
    }
}

BinaryWriter::BinaryWriter(QIODevice* device) : device_(device) { Q_ASSERT(device_); }

BinaryWriter::BinaryWriter(QByteArray& bytes) : bytes_(&bytes), at_(bytes.size()) {}

void BinaryWriter::writeElsewhere(const void* data, qint64 size)
{
    if (!ok_)
        return;
    if (device_) {
        ok_ = device_->write(static_cast<const char*>(data), size) == size;
        return;
    }
    // Within the bytes after a seek: overwrite, and extend past their end.
    if (size <= 0)
        return;
    if (at_ + size > bytes_->size())
        bytes_->resize(at_ + size);
    std::memcpy(bytes_->data() + at_, data, static_cast<size_t>(size));
    at_ += size;
}

void BinaryWriter::writeSingle(float value)
{
    const uint32_t raw = qToLittleEndian(std::bit_cast<uint32_t>(value));
    writeRaw(&raw, sizeof raw);
}

void BinaryWriter::writeDouble(double value)
{
    const uint64_t raw = qToLittleEndian(std::bit_cast<uint64_t>(value));
    writeRaw(&raw, sizeof raw);
}

void BinaryWriter::writeBoolean(bool value) { writeInteger(value ? -1 : 0); }

qint64 BinaryWriter::pos() const { return device_ ? device_->pos() : at_; }

void BinaryWriter::seek(qint64 offset)
{
    if (offset < 0 || !(device_ ? device_->seek(offset) : offset <= bytes_->size()))
        ok_ = false;
    else if (!device_)
        at_ = offset;
}

}  // namespace kz
