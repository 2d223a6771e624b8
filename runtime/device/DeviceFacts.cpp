#include "runtime/device/DeviceFacts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>
#include <QtGlobal>

#include <optional>

namespace runtime::device {

namespace {

struct State {
    std::optional<DeviceFacts> facts;
    bool injected = false;
};

State& state()
{
    static State s;
    return s;
}

QString systemDescription()
{
#if defined(Q_OS_IOS)
    // The platform's own form: "<device> os <version> <model>"; the third word is the system version.
    const QString model = QSysInfo::machineHostName();
    const bool pad = model.contains(QLatin1String("ipad"), Qt::CaseInsensitive);
    return QStringLiteral("%1 os %2 %3")
        .arg(pad ? QStringLiteral("ipad") : QStringLiteral("iphone"), QSysInfo::productVersion(),
             QSysInfo::currentCpuArchitecture());
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("android %1").arg(QSysInfo::productVersion());
#else
    // A Linux desktop reads "linux <kernel version>", which the app treats as Android.
    return QStringLiteral("%1 %2 %3")
        .arg(QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::prettyProductName());
#endif
}

QString platformWord()
{
#if defined(Q_OS_IOS)
    return QStringLiteral("IOS");
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("AND");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("LNX");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("MAC");
#elif defined(Q_OS_WIN)
    return QStringLiteral("WIN");
#else
    return QStringLiteral("QT");
#endif
}

} // namespace

DeviceFacts DeviceFacts::fromSystem()
{
    DeviceFacts facts;
    facts.os = systemDescription().toLower();
    facts.version = platformWord() + QLatin1Char(' ') + QString::fromLatin1(qVersion());
    if (auto* screen = QGuiApplication::primaryScreen()) {
        const qreal ratio = screen->devicePixelRatio();
        facts.screenDPI = screen->physicalDotsPerInch();
        facts.screenResolutionX = qRound(screen->geometry().width() * ratio);
        facts.screenResolutionY = qRound(screen->geometry().height() * ratio);
    }
    return facts;
}

const DeviceFacts& DeviceFacts::current()
{
    auto& s = state();
    if (!s.facts)
        s.facts = fromSystem();
    return *s.facts;
}

void DeviceFacts::inject(const DeviceFacts& facts)
{
    state().facts = facts;
    state().injected = true;
}

void DeviceFacts::reset()
{
    state().facts.reset();
    state().injected = false;
}

bool DeviceFacts::isInjected()
{
    return state().injected;
}

} // namespace runtime::device
