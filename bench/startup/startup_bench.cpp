// Startup benchmark: starts the app and the minimal Qt Quick window N times each, alternately (app first in even
// pairs, the window first in odd ones), with QOR_STARTUP_PROBE=1, and reads their probe lines (app/StartupProbe.h).
// Per program it prints the medians of
//   spawn->frame  from just before the process is started to its first presented frame (same monotonic clock),
//   main->frame   from the first line of main() to the first frame,
//   cpu           CPU time (user + system, all threads) up to the first frame,
//   peak RSS      VmHWM one second after the first frame,
// and the ratios app / minimal window, both of the medians and as the median of the per-pair ratios.
//
//   qor-startup-bench [--runs N] [--app PATH] [--minimal PATH] [--server PATH]
//
// The app talks to 127.0.0.1:8080: run it in its own network namespace (bench/startup/run does), with no server
// (the catalogue download fails at once) or with --server, which starts the sample server there first. Every run
// of the app uses the same temporary home, so only the first (warm-up) pair starts without a catalogue cache.

#include "app/StartupProbe.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace {

struct Run {
    double spawnToFrameMs = 0;
    double mainToFrameMs = 0;
    double cpuMs = 0;
    double peakRssMb = 0;
};

struct Program {
    QString name;
    QString path;
    QList<Run> runs;
};

QProcessEnvironment environmentFor(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QOR_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    return env;
}

std::optional<Run> runOnce(const QString& path, const QProcessEnvironment& env, QTextStream& err)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 spawn = qor::StartupProbe::monotonicNs();
    process.start(path, {});
    if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
        err << path << ": did not start or did not end (" << process.errorString() << ")\n";
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    QMap<QByteArray, qint64> values;
    const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 3 && words.at(0) == "qor-startup-probe" && !values.contains(words.at(1)))
            values.insert(words.at(1), words.at(2).toLongLong());
    }
    for (const char* key : {"main", "frame", "cpu-us", "hwm-kb"}) {
        if (!values.contains(key)) {
            err << path << ": no probe line \"" << key << "\" (exit code " << process.exitCode() << ")\n";
            err << process.readAllStandardError().right(2000) << "\n";
            return std::nullopt;
        }
    }
    Run run;
    run.spawnToFrameMs = (values.value("frame") - spawn) / 1e6;
    run.mainToFrameMs = (values.value("frame") - values.value("main")) / 1e6;
    run.cpuMs = values.value("cpu-us") / 1e3;
    run.peakRssMb = values.value("hwm-kb") / 1024.0;
    return run;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

template <typename Field> QList<double> column(const QList<Run>& runs, Field field)
{
    QList<double> values;
    for (const Run& run : runs)
        values.append(run.*field);
    return values;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString here = QCoreApplication::applicationDirPath();
    Program qorApp{QStringLiteral("app"), QStringLiteral(QOR_APP_PATH), {}};
    Program minimal{QStringLiteral("minimal window"), here + QStringLiteral("/qor-minimal-window"), {}};
    QString serverPath;
    int pairs = 15;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--runs") && hasValue)
            pairs = qMax(1, args.at(++i).toInt());
        else if (a == QLatin1String("--app") && hasValue)
            qorApp.path = args.at(++i);
        else if (a == QLatin1String("--minimal") && hasValue)
            minimal.path = args.at(++i);
        else if (a == QLatin1String("--server") && hasValue)
            serverPath = args.at(++i);
        else {
            err << "usage: qor-startup-bench [--runs N] [--app PATH] [--minimal PATH] [--server PATH]\n";
            return 2;
        }
    }

    QTemporaryDir home;
    if (!home.isValid()) {
        err << "no temporary folder\n";
        return 1;
    }
    const QProcessEnvironment env = environmentFor(home.path());

    QProcess server;
    if (!serverPath.isEmpty()) {
        server.start(serverPath, {QStringLiteral("--port"), QStringLiteral("8080")});
        if (!server.waitForStarted(10000) || !server.waitForReadyRead(10000)) {
            err << "the sample server did not start: " << server.errorString() << "\n";
            return 1;
        }
        out << "sample server: " << server.readAllStandardOutput().trimmed() << "\n";
    }

    out << "platform: " << env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("(default)"))
        << ", backend: " << env.value(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("(default)")) << "\n";
    out << "warm-up pair (not counted)\n";
    out.flush();
    runOnce(qorApp.path, env, err);
    runOnce(minimal.path, env, err);

    QList<double> frameRatios;
    QList<double> mainRatios;
    QList<double> cpuRatios;
    QList<double> rssRatios;
    int failures = 0;
    for (int pair = 0; pair < pairs; ++pair) {
        Program* first = pair % 2 ? &minimal : &qorApp;
        Program* second = pair % 2 ? &qorApp : &minimal;
        const auto a = runOnce(first->path, env, err);
        const auto b = runOnce(second->path, env, err);
        if (!a || !b) {
            ++failures;
            continue;
        }
        first->runs.append(*a);
        second->runs.append(*b);
        const Run& x = pair % 2 ? *b : *a;
        const Run& y = pair % 2 ? *a : *b;
        frameRatios.append(x.spawnToFrameMs / y.spawnToFrameMs);
        mainRatios.append(x.mainToFrameMs / y.mainToFrameMs);
        cpuRatios.append(x.cpuMs / y.cpuMs);
        rssRatios.append(x.peakRssMb / y.peakRssMb);
        out << QStringLiteral("pair %1: app %2 ms (main->frame %3), cpu %4 ms, %5 MB | minimal %6 ms (%7), cpu %8 ms, "
                              "%9 MB\n")
                   .arg(pair + 1)
                   .arg(x.spawnToFrameMs, 0, 'f', 1)
                   .arg(x.mainToFrameMs, 0, 'f', 1)
                   .arg(x.cpuMs, 0, 'f', 1)
                   .arg(x.peakRssMb, 0, 'f', 1)
                   .arg(y.spawnToFrameMs, 0, 'f', 1)
                   .arg(y.mainToFrameMs, 0, 'f', 1)
                   .arg(y.cpuMs, 0, 'f', 1)
                   .arg(y.peakRssMb, 0, 'f', 1);
        out.flush();
    }

    if (qorApp.runs.isEmpty()) {
        err << "no complete pair\n";
        return 1;
    }
    out << "\nmedians over " << qorApp.runs.size() << " pairs (" << failures << " failed)\n";
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QString(), -16)
               .arg(QStringLiteral("spawn->frame ms"), 16)
               .arg(QStringLiteral("main->frame ms"), 16)
               .arg(QStringLiteral("cpu ms"), 10)
               .arg(QStringLiteral("peak RSS MB"), 12);
    for (const Program* p : {&qorApp, &minimal}) {
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(p->name, -16)
                   .arg(median(column(p->runs, &Run::spawnToFrameMs)), 16, 'f', 1)
                   .arg(median(column(p->runs, &Run::mainToFrameMs)), 16, 'f', 1)
                   .arg(median(column(p->runs, &Run::cpuMs)), 10, 'f', 1)
                   .arg(median(column(p->runs, &Run::peakRssMb)), 12, 'f', 1);
    }
    const auto ratio = [&](auto field) {
        return median(column(qorApp.runs, field)) / median(column(minimal.runs, field));
    };
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("ratio of medians"), -16)
               .arg(ratio(&Run::spawnToFrameMs), 16, 'f', 2)
               .arg(ratio(&Run::mainToFrameMs), 16, 'f', 2)
               .arg(ratio(&Run::cpuMs), 10, 'f', 2)
               .arg(ratio(&Run::peakRssMb), 12, 'f', 2);
    out << QStringLiteral("%1 %2 %3 %4 %5\n")
               .arg(QStringLiteral("median of pairs"), -16)
               .arg(median(frameRatios), 16, 'f', 2)
               .arg(median(mainRatios), 16, 'f', 2)
               .arg(median(cpuRatios), 10, 'f', 2)
               .arg(median(rssRatios), 12, 'f', 2);
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    }
    return failures ? 1 : 0;
}
