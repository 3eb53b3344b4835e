// A file of gigabytes that takes no disk space, and what reading costs, for
// tests of reads that must stop early.
#pragma once

#include <gtest/gtest.h>

#include <QFile>

namespace kz::test {

// A sparse file of NUL bytes (valid UTF-8 without a line end), 8 GB unless
// told.
inline void MakeHugeFile(const QString& path, qint64 bytes = qint64(8) << 30)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(bytes));
}

// The file grows by `bytes` NUL bytes that take no disk space.
inline void PadFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.resize(file.size() + bytes));
}

// The bytes this process has read so far, as the kernel counts them.
inline qint64 BytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    EXPECT_TRUE(io.open(QIODevice::ReadOnly));
    const QByteArray counts = io.readAll();
    const qsizetype at = counts.indexOf("rchar: ") + 7;
    return counts.mid(at, counts.indexOf('\n', at) - at).toLongLong();
}

}  // namespace kz::test
