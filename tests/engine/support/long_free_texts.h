// Free texts at the length a data file keeps (32767 bytes of CP932) and one
// byte past it, half-width and full-width, and the refusal of the longer
// ones as the reply's parse gives it for a line.
#pragma once

#include <QString>

#include <vector>

namespace kz::test {

struct LongFreeText {
    const char* name;
    QString text;
    bool fits;
};

inline std::vector<LongFreeText> FreeTextsAtTheLimit()
{
    const QString fullWidth(16383, QChar(u'あ'));  // 32766 bytes
    return {
        {"half-width, 32767 bytes", QString(32767, u'a'), true},
        {"full-width, 32767 bytes", fullWidth + u'a', true},
        {"half-width, 32768 bytes", QString(32768, u'a'), false},
        {"full-width, 32768 bytes", fullWidth + u'あ', false},
    };
}

inline QString FreeTextTooLong(int line)
{
    return QString::number(line) + QStringLiteral("行目の記述回答文が長すぎます(半角32767文字、全角16383文字まで)。");
}

}  // namespace kz::test
