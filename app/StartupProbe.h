#pragma once

// A start-up probe, on only when the environment sets QOR_STARTUP_PROBE=1. It prints to standard output, each
// on its own line, the monotonic clock (CLOCK_MONOTONIC, nanoseconds) at the start of main(), when the event loop
// is entered and at the window's first frame, the process's CPU time (user and system, all threads) up to that
// frame, and the peak resident memory (VmHWM) one second after it; then it ends the program. The startup
// benchmark (bench/startup) reads these lines; the app and the benchmark's minimal window print them the same way.
//
//   int main(int argc, char* argv[]) {
//       qor::StartupProbe::markMain();          // first thing
//       QGuiApplication app(argc, argv);
//       ... window.show();
//       qor::StartupProbe::watch(&window);
//       qor::StartupProbe::markExec();
//       return app.exec();
//   }
//
// Header only, so that the minimal window measures with the same code without linking the app.

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <cstdio>

namespace qor {

class StartupProbe {
public:
    static bool enabled()
    {
        static const bool on = qEnvironmentVariableIntValue("QOR_STARTUP_PROBE") == 1;
        return on;
    }

    static qint64 monotonicNs()
    {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }

    static void markMain() { print("main %lld\n", monotonicNs()); }
    static void markExec() { print("exec %lld\n", monotonicNs()); }

    // Reports the first frame the window presents, then the peak memory a second later, and quits.
    static void watch(QQuickWindow* window)
    {
        if (!enabled() || !window)
            return;
        auto* owner = new QObject(window);
        // Direct: the render thread may present the frame, and the time is taken as it does.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, owner,
            [owner] {
                const qint64 now = monotonicNs();
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const qint64 cpuUs = qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 +
                                     usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
                print("frame %lld\n", now);
                print("cpu-us %lld\n", cpuUs);
                QMetaObject::invokeMethod(
                    owner,
                    [owner] {
                        QTimer::singleShot(1000, owner, [] {
                            print("hwm-kb %lld\n", peakResidentKb());
                            QCoreApplication::quit();
                        });
                    },
                    Qt::QueuedConnection);
            },
            Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
    }

    static qint64 peakResidentKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        // A /proc file has no size: read it whole rather than up to its end.
        const QList<QByteArray> lines = status.readAll().split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').constFirst().toLongLong();
        }
        return -1;
    }

private:
    static void print(const char* format, qint64 value)
    {
        if (!enabled())
            return;
        std::printf("qor-startup-probe ");
        std::printf(format, static_cast<long long>(value));
        std::fflush(stdout);
    }
};

} // namespace qor
