// The finish of a structure change over samples of the benchmark
// questionnaire (60 questions): a question inserted at the front and a choice
// deleted, then every sample carried over to the new structure. The samples
// come from a data file, whose load is timed in the same iteration: the
// finish's CPU time against the load's shows what the conversion costs
// beyond reading the samples at all. Reported: CPU ms of both, their ratio,
// CPU ns per sample, and the peak resident memory of the finish alone (the
// old and the new sample table coexist until the swap).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <ctime>

#include "bench_questionnaire.h"
#include "bench_state.h"
#include "design/structure_finish.h"
#include "files/data_file_load.h"
#include "files/data_file_save.h"
#include "files/file_header.h"

namespace {

using namespace kz;

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The peak resident set from now on: VmHWM set back to the resident set.
void ResetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// VmHWM of this process in MB.
double PeakResidentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void InsertFrontQuestionAndDeleteChoice(StructureEdit& edit)
{
    Survey& survey = bench::BenchWorkspace().survey;
    InsertNewQuestion(survey, edit, 0, 4);
    DeleteChoiceAt(survey, edit, 45, 3);  // a triple answer of 10 choices
}

void BM_FinishStructureChange(benchmark::State& state)
{
    Workspace& ws = bench::BenchWorkspace();
    const auto n = static_cast<Long>(state.range(0));
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("bench.kz"));
    bench::BuildBenchQuestionnaire(ws, n);
    if (!SaveDataFile(ws, bench::BenchSettings(), file))
        state.SkipWithError("the save failed");
    for (auto _ : state) {
        state.PauseTiming();
        ws.samples.Samples.clear();
        const double loadStart = CpuSeconds();
        if (LoadDataFile(ws, bench::BenchSettings(), file, OpenQuestionnaire) != DataFileLoaded)
            state.SkipWithError("the load failed");
        const double loadSeconds = CpuSeconds() - loadStart;
        static StructureEdit edit;
        OpenStructureEdit(ws.survey, edit);
        InsertFrontQuestionAndDeleteChoice(edit);
        ResetPeakResident();
        const double finishStart = CpuSeconds();
        state.ResumeTiming();

        const FinishResult result = FinishStructureEdit(ws, edit);

        state.PauseTiming();
        const double finishSeconds = CpuSeconds() - finishStart;
        if (result != FinishResult::Finished)
            state.SkipWithError("the finish did not complete");
        state.counters["load_cpu_ms"] = loadSeconds * 1e3;
        state.counters["finish_cpu_ms"] = finishSeconds * 1e3;
        state.counters["finish_per_load"] = finishSeconds / loadSeconds;
        state.counters["finish_ns_per_sample"] = finishSeconds * 1e9 / static_cast<double>(n);
        state.counters["finish_peak_MB"] = PeakResidentMB();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FinishStructureChange)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(5'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_MAIN();
