/*
 * Opens the zuntab library on first need, looks up each routine once and forwards every call to
 * it. Each wrapper falls back to a fixed result when the routine is missing. Library state lives
 * in one function-local static shared by all Routine objects. BindLibraryForTest bumps its
 * generation, and each Routine compares that generation on every get() and forgets its cached
 * pointer when it has changed.
 */
#include "model/zuntab_binding.h"

#include <QFile>
#include <QString>

#include <dlfcn.h>

#include "host/program_folder.h"
#include "host/ui_seam.h"

namespace kz::zuntab {

namespace {

struct Library {
    QByteArray fileName;  // empty: libzuntab.so beside the executable
    void* handle = nullptr;
    bool opened = false;  // tried, whether or not it worked
    int generation = 0;   // bumped when a test binds another file
};

// A function-local static, so the state exists before the Routine objects below first use it.
Library& library()
{
    static Library lib;
    return lib;
}

void* openLibrary()
{
    Library& lib = library();
    // `opened` is set before the attempt, so a failed load is tried and reported only once. Later
    // calls return the same null handle.
    if (!lib.opened) {
        lib.opened = true;
        // Always the full path: a bare name would go through the system
        // search, where LD_LIBRARY_PATH can put another library first.
        if (lib.fileName.isEmpty())
            lib.fileName = QFile::encodeName(ExecutableFolder() + QStringLiteral("/libzuntab.so"));
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here and not
        // partway through a call. RTLD_LOCAL keeps the library's symbols from resolving other
        // code.
        lib.handle = dlopen(lib.fileName.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!lib.handle)
            MsgBox(QStringLiteral("ライブラリ %1 を読み込めません。\n%2")
                       .arg(QString::fromLocal8Bit(lib.fileName), QString::fromLocal8Bit(dlerror())),
                   vbExclamation);
    }
    return lib.handle;
}

// One routine of the library, looked up at its first use.
template <typename Fn>
class Routine {
public:
    explicit Routine(const char* name) : name_(name) {}

    // Null when the library or the routine is missing (reported once).
    Fn get()
    {
        const Library& lib = library();
        // Both counters start at 0, so the first get() resets nothing; after a test rebinds, the
        // next get() looks the routine up again.
        if (generation_ != lib.generation) {
            generation_ = lib.generation;
            looked_ = false;
            fn_ = nullptr;
        }
        // `looked_` is set before the lookup, so a missing routine is reported once and then
        // returns null quietly. When the library itself failed to open, openLibrary has already
        // reported it and no second message is shown.
        if (!looked_) {
            looked_ = true;
            if (void* handle = openLibrary()) {
                fn_ = reinterpret_cast<Fn>(dlsym(handle, name_));
                if (!fn_)
                    MsgBox(QStringLiteral("ライブラリ %1 に関数 %2 が見つかりません。")
                               .arg(QString::fromLocal8Bit(lib.fileName), QString::fromLatin1(name_)),
                           vbExclamation);
            }
        }
        return fn_;
    }

private:
    const char* name_;
    Fn fn_ = nullptr;
    bool looked_ = false;
    int generation_ = 0;
};

// Declares an object named after the routine with Routine appended, typed by a pointer to the
// function of that name declared in zuntab.h. The library's symbol is cast to exactly that
// prototype.
#define KZ_ROUTINE(name) Routine<decltype(&::name)> name##Routine(#name)
KZ_ROUTINE(maAno_popC);
KZ_ROUTINE(maAno_pushC);
KZ_ROUTINE(maAno_pop_verstC);
KZ_ROUTINE(maAno_push_verstC);
KZ_ROUTINE(maAno_carry_rangeC);
KZ_ROUTINE(lmDoC);
KZ_ROUTINE(VerstTotalC);
KZ_ROUTINE(VerstTotalRangeC);
KZ_ROUTINE(VerstTotalListC);
KZ_ROUTINE(VerstTotalQuestionsC);
KZ_ROUTINE(CallExternDLL);
KZ_ROUTINE(KZStringAlloc);
KZ_ROUTINE(KZStringFree);
KZ_ROUTINE(KZStringLength);
#undef KZ_ROUTINE

}  // namespace

void maAno_popC(const AnswerLayoutRec* layout, int16_t q, const int16_t* packed, int16_t* count, int16_t* values)
{
    if (auto fn = maAno_popCRoutine.get()) {
        fn(layout, q, packed, count, values);
        return;
    }
    *count = 1;
    values[0] = 0;
}

void maAno_pushC(const AnswerLayoutRec* layout, int16_t q, int16_t* packed, const int16_t* count,
                 const int16_t* values)
{
    if (auto fn = maAno_pushCRoutine.get())
        fn(layout, q, packed, count, values);
}

void maAno_pop_verstC(int16_t n, const AnswerLayoutRec* layout, const int16_t* packed, int16_t* counts,
                      int16_t* values)
{
    if (auto fn = maAno_pop_verstCRoutine.get()) {
        fn(n, layout, packed, counts, values);
        return;
    }
    // Each of the n questions reads as one answer of value 0, as in maAno_popC's fallback.
    for (int q = 0; q < n; ++q) {
        counts[q] = 1;
        values[q] = 0;
    }
}

void maAno_push_verstC(int16_t n, const AnswerLayoutRec* layout, int16_t* packed, const int16_t* counts,
                       const int16_t* values)
{
    if (auto fn = maAno_push_verstCRoutine.get())
        fn(n, layout, packed, counts, values);
}

bool maAno_carry_rangeC(int16_t n, const AnswerLayoutRec* oldLayout, const int16_t* from, const int16_t* oldPacked,
                        int32_t oldStride, const AnswerLayoutRec* newLayout, const int16_t* to, int16_t* newPacked,
                        int32_t newStride, int32_t first, int32_t last)
{
    auto fn = maAno_carry_rangeCRoutine.get();
    if (fn)
        fn(n, oldLayout, from, oldPacked, oldStride, newLayout, to, newPacked, newStride, first, last);
    // Returns whether the routine was found, since this routine itself returns nothing the wrapper
    // could pass on.
    return fn != nullptr;
}

int16_t lmDoC(const LimitItem* cond, const AnswerLayoutRec* layout, int16_t flags, const int16_t* packed)
{
    auto fn = lmDoCRoutine.get();
    // A missing routine gives 0, so the condition counts as not met.
    return fn ? fn(cond, layout, flags, packed) : int16_t(0);
}

int32_t VerstTotalC(const LimitItem* cond, const AnswerLayoutRec* layout, int16_t flags, const int16_t* packed,
                    int16_t q, int32_t* counts, int16_t pos)
{
    auto fn = VerstTotalCRoutine.get();
    // Without the routine nothing is counted, and `counts` is left as it came.
    return fn ? fn(cond, layout, flags, packed, q, counts, pos) : 0;
}

int32_t VerstTotalRangeC(const LimitItem* cond, const AnswerLayoutRec* layout, const int16_t* flags,
                         const int16_t* packed, int32_t stride, int32_t first, int32_t last, int16_t q,
                         int32_t* counts, int16_t pos)
{
    auto fn = VerstTotalRangeCRoutine.get();
    return fn ? fn(cond, layout, flags, packed, stride, first, last, q, counts, pos) : 0;
}

int32_t VerstTotalListC(const LimitItem* cond, const AnswerLayoutRec* layout, const int16_t* flags,
                        const int16_t* packed, int32_t stride, const int32_t* samples, int32_t n, int16_t q,
                        int32_t* counts, int16_t pos)
{
    auto fn = VerstTotalListCRoutine.get();
    return fn ? fn(cond, layout, flags, packed, stride, samples, n, q, counts, pos) : 0;
}

void VerstTotalQuestionsC(int32_t n, const LimitItem* conds, const AnswerLayoutRec* layout, const int16_t* flags,
                          const int16_t* packed, int32_t stride, int32_t first, int32_t last,
                          const int16_t* questions, int32_t* counts, int32_t* bases, int16_t pos)
{
    if (auto fn = VerstTotalQuestionsCRoutine.get())
        fn(n, conds, layout, flags, packed, stride, first, last, questions, counts, bases, pos);
}

KZString CallExternDLL(const char* libFile, int32_t* windowHandle, KZString title, int16_t action,
                       int16_t questionCount, int16_t answeredInQuestion, const KZStringArray* labels,
                       int32_t sampleId, const int16_t* counts, const int16_t* codes, const KZStringArray* texts)
{
    auto fn = CallExternDLLRoutine.get();
    // A null result tells the caller that no string came back, as when the routine is missing.
    return fn ? fn(libFile, windowHandle, title, action, questionCount, answeredInQuestion, labels, sampleId, counts,
                   codes, texts)
              : nullptr;
}

KZString KZStringAlloc(const char* bytes, int32_t length)
{
    auto fn = KZStringAllocRoutine.get();
    // Returns null when the routine is missing, so no string is made.
    return fn ? fn(bytes, length) : nullptr;
}

void KZStringFree(KZString s)
{
    if (auto fn = KZStringFreeRoutine.get())
        fn(s);
}

int32_t KZStringLength(const char* s)
{
    auto fn = KZStringLengthRoutine.get();
    // A missing routine reports length 0.
    return fn ? fn(s) : 0;
}

void BindLibraryForTest(const QByteArray& fileName)
{
    // The old library stays loaded; only the lookups start over.
    Library& lib = library();
    lib.fileName = fileName;
    // The handle is dropped without closing it. Clearing `opened` makes the next call open
    // `fileName`, and an empty name goes back to libzuntab.so beside the executable.
    lib.handle = nullptr;
    lib.opened = false;
    ++lib.generation;
}

}  // namespace kz::zuntab
